// Moves a content rectangle behind a viewport: by dragging, with inertia, by the wheel and by code.
#pragma once

#include "base/Signal.h"
#include "engine/canvas/Control.h"

namespace engine {

class ScrollRect : public Control {
public:
    Ref<RectTransform> Content;
    // By default the object's own rectangle.
    Ref<RectTransform> Viewport;
    bool Horizontal = false;
    bool Vertical = true;
    // Lets the content be pulled past its ends, from where it springs back.
    bool Elastic = true;
    bool Inertia = true;
    float WheelStep = 90;

    // With the normalized position: at once when that is set, otherwise at the end of any frame in which the content
    // moved or changed its size.
    Signal<Vec2> ValueChanged;

    // x is 0 at the left end and y is 1 at the top, which is also what they are while the content fits. They go beyond
    // 0..1 while it is pulled past an end.
    Vec2 NormalizedPosition() const;
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    // These clamp the position to 0..1 and stop the movement.
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }
    void StopMovement() { m_Velocity = Vec2(0); }

    // One frame of coasting and springing back.
    void Advance(float seconds);

    Role GetRole() const override { return Role::Area; }
    bool StopsPointer() const override { return true; }
    bool Takes(Gesture gesture) const override { return gesture != Gesture::Press; }
    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnDragEnd() override { m_Grip.reset(); }
    void OnWheel(float notches) override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // In the space of the content's parent.
    struct Extents {
        Rect View;
        Rect Content;

        // The move that would bring the content back within its ends.
        Vec2 Correction() const;
        bool operator==(const Extents&) const = default;
    };

    Extents Measure() const;
    Vec2 Axes() const { return {Horizontal, Vertical}; }
    Vec2 ContentPosition() const { return Vec2(Content->Node().LocalPosition()); }
    Vec2 PointerPosition(const PointerEvent& pointer) const;
    void Move(Vec2 distance);
    void ScrollTo(int axis, float position);
    void Report();

    Vec2 m_Velocity;
    // From the pointer to the content, during a drag.
    std::optional<Vec2> m_Grip;
    std::optional<Extents> m_Reported;
};

}  // namespace engine
