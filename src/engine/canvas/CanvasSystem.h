// Knows the live canvases, lays them out at the end of each frame, and lists what is on them in drawing order.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/CanvasElement.h"
#include "engine/scene/System.h"

namespace engine {

class GivesWayBySliding;
class LayoutGroup;
class ScrollRect;

// One thing on a canvas, as one camera sees it. Valid until the scene changes.
struct CanvasItem {
    const Camera* Viewer;
    const Canvas* Root;
    SceneObject* Node;
    // Null where meshes or particles hang under the canvas.
    const CanvasElement* Element;
    CanvasState State;

    // Whether that screen point is in its rectangle, and not clipped away.
    bool Covers(Vec2 screenPoint) const;
    // Of the point at a fraction of its rectangle.
    Vec2 ScreenPointAt(Vec2 fraction) const;
    // The screen points that its rectangle takes, as far as it is not clipped away.
    Rect ScreenBounds() const;
    // The same of a part of its rectangle, in its own units.
    Rect ScreenBoundsOf(const Rect& local) const;
};

class CanvasSystem : public System {
public:
    CanvasSystem();

    void Tick() override;

    // Appends what the camera shows, the hindmost first.
    void Collect(const Camera& camera, CanvasPurpose purpose, std::vector<CanvasItem>& items) const;
    // Replaces the items with those of every camera that draws to the screen.
    void CollectScreen(CanvasPurpose purpose, std::vector<CanvasItem>& items) const;

    // The texts on the screen, in drawing order.
    std::vector<std::string> VisibleTexts() const;

    // What the interface in front of the world takes of the screen, in screen points: the rectangles of its texts and
    // of what takes the pointer, bar backdrops and dimmers. Labels that stand in the world and face the camera are not
    // drawn where they would show through it, nor under a picture that stands over them, nor where the screen's edge
    // would cut them; but they are drawn under what has faded to let the world be seen through it. What has faded so
    // and lets the pointer through besides (`GivesWayToFocus`) is left out, as if it were not there. Worked out once
    // after each layout.
    const std::vector<Rect>& InterfaceCover() const;
    // Of that, what keeps the standing labels off: all but what has faded to let the world be seen through it. As last
    // worked out, up to a frame before: enough for what keeps off it, and it is not worked out twice a frame for that.
    const std::vector<Rect>& KeepsLabelsOff() const;
    // The interface's cover likewise as last worked out: for what is placed by whether the world is seen.
    const std::vector<Rect>& LastInterfaceCover() const;
    // Of the interface's cover, what the interface's own arrows keep off: all but what they may lie over.
    const std::vector<Rect>& ArrowCover() const;
    // Where the labels that stand in the world and face the camera are drawn, or would be but for a picture that stands
    // over them, in screen points: one rectangle each. Of two that would be drawn over one another, only the one that
    // takes precedence is drawn, so that neither is read through the other.
    const std::vector<Rect>& StandingLabels() const;

    // Where the world shows what the player is led to, or may go for, in screen points, for the interface to let it be
    // seen through (`GivesWayToFocus`). Added during a frame, before the late frame; they lapse at the end of the
    // frame.
    void AddFocus(const Rect& onScreen) { m_Foci.push_back(onScreen); }
    const std::vector<Rect>& Foci() const { return m_Foci; }
    // A figure that stands in the world: where the camera shows it on the screen, and where its feet are. Labels behind
    // it that are drawn over everything step aside (`GivesWayToFigures`). Added like foci.
    struct Figure {
        Rect OnScreen;
        Vec3 Feet;
    };
    void AddFigure(const Figure& figure) { m_Figures.push_back(figure); }
    const std::vector<Figure>& Figures() const { return m_Figures; }
    // Where a box of the world, from its lowest corner to its highest, is seen through the camera, in screen points.
    static Rect BoxOnScreen(const Camera& camera, const Vec3& low, const Vec3& high);

    // Each lists itself while it is enabled.
    std::vector<Canvas*> Canvases;
    std::vector<LayoutGroup*> Layouts;
    std::vector<ScrollRect*> Scrolls;
    // Moved aside after the layouts have placed them.
    std::vector<GivesWayBySliding*> Slides;

private:
    // What becomes of a canvas that faces the camera, as one camera shows it.
    struct Standing {
        const Camera* Viewer;
        const Canvas* Root;
        bool IsDrawn;
    };

    // Under the pictures that stand over labels too, if told so.
    bool ShowsThroughInterface(std::span<const CanvasItem> items, bool isUnderPictures) const;
    bool IsDrawnStanding(const Camera& camera, const Canvas& canvas) const;

    mutable std::vector<Rect> m_Cover;
    // Less what the arrows may lie over.
    mutable std::vector<Rect> m_ArrowCover;
    // Less what has faded to let the world be seen through it.
    mutable std::vector<Rect> m_KeepsLabelsOff;
    // And what of the interface stands over the labels besides.
    mutable std::vector<Rect> m_LabelCover;
    mutable std::vector<Rect> m_Standing;
    // By viewer and canvas.
    mutable std::vector<Standing> m_StandingFates;
    mutable std::vector<CanvasItem> m_CoverItems;
    mutable std::vector<CanvasItem> m_StandingItems;
    std::vector<Rect> m_Foci;
    std::vector<Figure> m_Figures;
    mutable bool m_IsCoverKnown = false;
    mutable int64_t m_CoverFrame = -1;
    mutable bool m_IsStandingKnown = false;
};

void RegisterCanvasTypes();

}  // namespace engine
