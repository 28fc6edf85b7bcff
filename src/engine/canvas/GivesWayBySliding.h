// A piece of the HUD that slides toward the screen's edge while what the player is led to lies under it.
#pragma once

#include <vector>

#include "base/Enum.h"
#include "engine/canvas/GivesWayToFocus.h"

namespace engine {

class Label;

// Where a piece of the HUD goes to get out of the way; `Side` is the nearer of the left and right edges.
enum class ScreenEdge { Side, Left, Right, Top, Bottom };
EnumNames NamesOf(ScreenEdge);

// Over the focus (`CanvasSystem::Foci`) for a while, the object slides toward its edge of the screen, eased, until only
// a tab of it is left on the screen, fully drawn, and it slides back once the focus has moved on. Whether it lies over
// the focus is judged where it rests, so it does not come back while it has only slid off the focus. It takes the
// pointer where it is drawn, and keeps the world's labels off only there. Its words fade as it goes: cut by the edge,
// they would read as broken.
class GivesWayBySliding : public GivesWayAfterDwell {
public:
    ScreenEdge Edge = ScreenEdge::Side;
    // How much of it is left on the screen, in its own units.
    float Tab = 34;
    // If more than 0, it goes toward the edge only as far as takes it clear of the focus under it, with this much room
    // between, in its own units, rather than all the way to its tab.
    float Clearance = 0;
    // Words cut by the edge would read as broken; words that stay whole on the screen are better read as they go.
    bool FadesWords = true;

    void Describe(Fields& fields) override;
    // Moves it where the slide has come to, after the layouts have placed it where it rests.
    void Place();
    // At once.
    void SlideBack();
    // How far it has gone, from 0 at rest to 1 when only the tab is left.
    float Slid() const { return m_Progress; }

protected:
    void OnEnable() override;
    Rect AtRest(const Rect& onScreen, const Camera& viewer) override;
    void GiveWay(bool isOver) override;
    void Restore() override;

private:
    // Where the object's local position is moved by an offset in its parent's space, in screen points.
    Vec2 OnScreen(const Camera& viewer, Vec2 offset) const;
    void FadeWords(float alpha);

    float m_Progress = 0;
    // In the parent's space: the whole way to the edge, and what is applied now.
    Vec2 m_Way{0};
    Vec2 m_Applied{0};
    // Where it was put with that applied, to tell whether something else has placed it since.
    Vec3 m_Placed{0};
    std::vector<Ref<CanvasGroup>> m_Words;
};

}  // namespace engine
