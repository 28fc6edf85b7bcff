// Lets what matters in the world be seen through what is drawn in front of it, while it lies there.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/CanvasElement.h"

namespace engine {

class Camera;
class Graphic;

class GivesWay : public Component {
public:
    // Whose rectangle counts: this object's if none.
    Ref<RectTransform> Area;

    void Describe(Fields& fields) override;
    bool IsGivingWay() const { return m_IsOver; }

protected:
    // Where the camera shows its rectangle now, in screen points.
    virtual Rect Seen(const Camera& viewer);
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

// A piece of the HUD that gives way to what the player is led to (`CanvasSystem::Foci`) only once that has lain under
// it for a while, and comes back a while after it is clear: a goal that the view carries past it as the player walks
// changes nothing, so that the HUD stays put while he plays and gives way only while he stands with the goal under it.
class GivesWayAfterDwell : public GivesWay {
public:
    // How long the focus lies under it before it gives way, and how long clear of it before it comes back, in seconds.
    float Dwell = 0.8f;
    float Linger = 0.5f;

    void Describe(Fields& fields) override;

protected:
    bool IsOver(const Rect& onScreen, const Camera& viewer) const override;
    // Whether it is to be out of the way in this frame, from whether the focus lies under it now and whether it is
    // still on its way back, which it leaves again at once.
    bool IsAway(bool isOver, bool isReturning);
    // As if the focus had never been under it.
    void ForgetDwell() { m_Over = m_Clear = 0; }

private:
    // Seconds that the focus has lain under it, or that it has been clear of it.
    float m_Over = 0;
    float m_Clear = 0;
};

// A piece of the HUD that stays in its place over what the player is led to and fades there, so that the goal, its
// price and the marker over it are seen through it; it comes back to full once the focus has moved on. Faded, it lets
// the pointer through and keeps no label of the world off, as if it were not there.
class GivesWayToFocus : public GivesWayAfterDwell {
public:
    // How opaque the group is drawn over the focus.
    float Opacity = 0.35f;

    void Describe(Fields& fields) override;

protected:
    void GiveWay(bool isOver) override;
    void Restore() override;

private:
    Ref<CanvasGroup> m_Group;
};

// A label that stands in the world and is drawn over the scenery. While a figure stands in front of it
// (`CanvasSystem::Figures`) and would be drawn under it, it steps aside, across the screen to the nearer side of the
// figure, so that it is read beside the figure rather than worn on its face or lost behind it. Where its place lies
// under the interface (`CanvasSystem::KeepsLabelsOff`) or is cut by the screen's edge, it stands instead at the free
// place beside what covers it that is nearest to what it belongs to, so that it is not lost while its place is on the
// screen and is still read with its owner, not with whatever else stands beside the cover. It does so only while some
// of its owner is seen: beside a cover with nothing of its owner in sight, it would be read as a price or a sign of
// nothing, so it is left out with its owner. Away from its owner, a pointer at its edge points there. It comes back,
// eased, once its place is free.
class GivesWayToFigures : public GivesWay {
public:
    // The room left between the label and the figure, or what of the interface it keeps off, in screen points.
    float Margin = 8;
    // Whether it steps aside for a figure in front of it. A sign over a character's head moves with him instead.
    bool StepsAside = true;
    // Whether it steps aside for a figure behind it too: a button that floats high over a station would hide the head
    // of the player who works at it, behind it, and he would lose sight of himself.
    bool StepsAsideFromBehind = false;
    // Whether it keeps whole and clear of the interface rather than being left out where that covers it.
    bool KeepsOffInterface = true;
    // What it belongs to, as a price to its pad, if that is more than the point of its parent: counted as seen while
    // any of it is, so that a price beside the button that hides its pad's middle is still read by the rest of it.
    // A sign over a guest, who has none, is seen only while his point is.
    Ref<RectTransform> Owner;
    // Shown while it stands aside clear of its owner, or of the middle of it where the interface hides that: at its
    // edge, turned from pointing up to point at the owner, so that a price beside a button that hides its pad is read
    // as that pad's. Kept clear of the interface with it.
    Ref<RectTransform> Pointer;

    void Describe(Fields& fields) override;

protected:
    // What its texts and pictures take of the screen.
    Rect Seen(const Camera& viewer) override;
    // Of that, what is drawn but the pointer, which stands out of it toward its owner; nothing if none is.
    Rect Drawn(const Camera& viewer);
    // Looks for its texts and pictures again.
    void OnEnable() override { m_Graphics.reset(); }
    void OnChildrenChanged() override { m_Graphics.reset(); }
    Rect AtRest(const Rect& onScreen, const Camera& viewer) override;
    bool IsOver(const Rect& home, const Camera& viewer) const override;
    void GiveWay(bool isOver) override;
    void Restore() override;

private:
    // Whether any of its owner is seen on the screen clear of the interface, as the camera shows it now.
    bool IsOwnerSeen(const Camera& viewer) const;
    // Whether a rectangle on the screen is inside it and clear of the interface, by the margin.
    bool IsClear(const Rect& onScreen) const;
    // Whether it is clear by that much room, in screen points.
    bool IsClear(const Rect& onScreen, Vec2 room) const;
    // The shift from its place, starting from that one, at which it is clear and nearest its owner, if its place is on
    // the screen.
    std::optional<Vec2> ClearOfInterface(const Rect& home, Vec2 shift) const;
    // Whether it shows its pointer where it is drawn there on the screen, once it stands aside.
    bool ShowsPointerAt(const Rect& drawn) const;
    // Turns and places the pointer, or hides it, for the label drawn there on the screen.
    void PointAtOwner(const Rect& drawn);

    // On the screen, in screen points: how far it stands aside, and how far it should.
    Vec2 m_Aside{0};
    mutable Vec2 m_Wanted{0};
    // Where it is at rest, on the screen, as last judged.
    mutable Rect m_Home;
    Rect m_Screen;
    // Where its parent is seen, if that is on the screen and clear of the interface.
    std::optional<Vec2> m_OwnerShown;
    // Whether any of its owner is seen so, or else its parent's point.
    bool m_IsOwnerSeen = false;
    // Where its owner is seen, on the screen or not, and how far the pointer reaches out of the label.
    Rect m_OwnerSeen;
    float m_PointerReach = 0;
    // What it keeps clear around its frame for the pointer, across and up.
    Vec2 m_PointerRoom{0};
    // What is drawn of it but the pointer, in screen points from the middle of its frame.
    Rect m_Drawn;
    // Screen points to a metre along the camera's right and up, and those directions.
    Vec2 m_PointsPerMetre{0};
    Vec3 m_Across{0};
    Vec3 m_Up{0};
    std::optional<Vec3> m_Rest;
    // Active or not, found once: a sign's pieces are switched on and off as it is used.
    std::optional<std::vector<Ref<Graphic>>> m_Graphics;
    // The places tried, kept to spare allocating them each frame.
    struct Place {
        Vec2 Shift;
        // The axis along the edge of the piece that it was last pushed out of, or -1.
        int Along;
    };
    mutable std::vector<Place> m_Tried;
};

}  // namespace engine
