// Lets what matters in the world be seen through what is drawn in front of it, while it lies there.
#pragma once

#include <optional>

#include "engine/canvas/CanvasElement.h"

namespace engine {

class Camera;

class GivesWay : public Component {
public:
    // Whose rectangle counts: this object's if none.
    Ref<RectTransform> Area;

    void Describe(Fields& fields) override;
    bool IsGivingWay() const { return m_IsOver; }

protected:
    // Where the rectangle, as the camera shows it now, would be had it not moved aside.
    virtual Rect AtRest(const Rect& onScreen, const Camera&) { return onScreen; }
    // Whether something to give way to lies under that rectangle, which the camera shows there at rest.
    virtual bool IsOver(const Rect& onScreen, const Camera& viewer) const = 0;
    // In every frame.
    virtual void GiveWay(bool isOver) = 0;
    // At once, as it was, once it is disabled.
    virtual void Restore() = 0;

    // Whether the rectangle, in screen points, meets what the player is led to (`CanvasSystem::Foci`).
    static bool IsOverFocus(const Rect& onScreen);

private:
    void OnLateFrame() override;
    void OnDisable() override;

    bool m_IsOver = false;
};

// A piece of interface over what the player is led to in the world (`CanvasSystem::Foci`): the group on its object
// fades, and comes back once the focus has moved on. It is still the interface meanwhile and takes the pointer. Faded
// far enough, it lets the labels of the world under it be seen through it, such as the pad's price.
class GivesWayToFocus : public GivesWay {
public:
    // How opaque the group is drawn over the focus.
    float Opacity = 0.35f;

    void Describe(Fields& fields) override;

protected:
    bool IsOver(const Rect& onScreen, const Camera& viewer) const override;
    void GiveWay(bool isOver) override;
    void Restore() override;

private:
    Ref<CanvasGroup> m_Group;
};

// A label that stands in the world and is drawn over the scenery. While a figure stands in front of it
// (`CanvasSystem::Figures`) and would be drawn under it, it steps aside, across the screen to the nearer side of the
// figure, so that it is read beside the figure rather than worn on its face or lost behind it; it comes back once the
// figure has moved on.
class GivesWayToFigures : public GivesWay {
public:
    // The room left between the label and the figure, in screen points.
    float Margin = 8;

    void Describe(Fields& fields) override;

protected:
    Rect AtRest(const Rect& onScreen, const Camera& viewer) override;
    bool IsOver(const Rect& home, const Camera& viewer) const override;
    void GiveWay(bool isOver) override;
    void Restore() override;

private:
    // Across the screen, in screen points: how far it stands aside, and how far it should.
    float m_Aside = 0;
    mutable float m_Wanted = 0;
    // Screen points to a metre along the camera's right, and that direction on the floor.
    float m_PointsPerMetre = 0;
    Vec3 m_Across{0};
    std::optional<Vec3> m_Home;
};

}  // namespace engine
