// The rectangle of an interface object, hung in its parent's rectangle. The object's local position is where the pivot
// lies, so the object may be moved through either.
#pragma once

#include <optional>

#include "engine/canvas/Rect.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;
struct ReadContext;

// Two corners, in fractions of the parent's rectangle.
struct Anchors {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};
};

void ReadValue(Anchors& value, const ContentNode& node, const ReadContext&);
void ReadValue(Insets& value, const ContentNode& node, const ReadContext&);

class RectTransform : public Component {
public:
    // Changing one of anchors, pivot, size delta and anchored position leaves the others as they are.
    Vec2 AnchorMin() const { return m_Anchors.Min; }
    Vec2 AnchorMax() const { return m_Anchors.Max; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return m_Pivot.value_or(Vec2(0.5f)); }
    void SetPivot(Vec2 pivot);

    // How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return m_SizeDelta.value_or(Vec2(0)); }
    void SetSizeDelta(Vec2 sizeDelta);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);
    // Makes it cover its parent.
    void Stretch();

    // Around the pivot, in the object's own space.
    const Rect& LocalRect() const { return m_Rect; }
    Vec2 Size() const { return m_Size; }
    float Width() const { return m_Size.x; }
    float Height() const { return m_Size.y; }
    // Whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(size - Span()); }

    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    // Where the camera's ray through a screen point meets the plane of this rectangle, inside it or not.
    Vec2 ScreenToLocal(Vec2 screenPoint, const Camera& camera) const;

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void OnParentChanged(bool keptWorldPose) override;

private:
    void ResolveShorthand();
    Rect ParentRect() const { return m_Parent ? m_Parent->m_Rect : Rect(); }
    Vec2 Span() const { return ParentRect().Size() * (m_Anchors.Max - m_Anchors.Min); }
    Vec2 AnchorPoint() const { return ParentRect().At(m_Anchors.Min + (m_Anchors.Max - m_Anchors.Min) * Pivot()); }
    void Place(Vec2 anchoredPosition);

    Anchors m_Anchors;
    Vec2 m_AnchoredPosition;
    // Content may leave these two out, and give the size and margin below instead.
    std::optional<Vec2> m_Pivot;
    std::optional<Vec2> m_SizeDelta;
    Vec2 m_WrittenSize{100};
    Insets m_WrittenMargin;

    Ref<RectTransform> m_Parent;
    Rect m_Rect;
    Vec2 m_Size;
    Vec2 m_AnchorPoint;
    bool m_IsLoaded = false;
};

}  // namespace engine
