// The bases of everything that answers the pointer. A press, a drag and the wheel each go to the nearest control, at or
// above the object that was hit, that takes them.
#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

class Graphic;

struct PointerEvent {
    Vec2 ScreenPosition;
    // The one through which the control was hit.
    const engine::Camera& Camera;
};

enum class Gesture { Press, Drag, Wheel };

class Control : public CanvasElement {
public:
    virtual bool Takes(Gesture gesture) const = 0;
    // False while it is switched off or a canvas group above it is not interactable.
    virtual bool IsInteractable() const;

    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(const PointerEvent&) {}
    virtual void OnRelease() {}
    // After the release, if the pointer is still on it and was not dragging.
    virtual void OnClick() {}
    virtual void OnDragBegin(const PointerEvent&) {}
    // In every frame of the drag.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}
};

// A control that shows whether it is pressed, pointed at or unavailable.
class Selectable : public Control {
public:
    bool Interactable = true;
    // What takes the colours below; by default the graphic on the same object.
    Ref<Graphic> Target;
    Color NormalColor;
    Color HighlightedColor{0.96f, 0.96f, 0.96f};
    Color PressedColor{0.86f, 0.86f, 0.86f};
    Color DisabledColor{0.7f, 0.7f, 0.7f};
    // Only drawn so: the object's scale and the area that takes the pointer stay.
    float PressedScale = 0.94f;

    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press; }
    bool IsInteractable() const override { return Interactable && Control::IsInteractable(); }
    void OnHover(bool isOver) override { m_IsHovered = isOver; }
    void OnPress(const PointerEvent&) override { m_IsPressed = true; }
    void OnRelease() override { m_IsPressed = false; }

    void Influence(CanvasState& state, CanvasPurpose purpose) const override;
    void Describe(Fields& fields) override;

protected:
    void OnWake() override;
    void OnDisable() override { m_IsPressed = m_IsHovered = false; }

private:
    bool m_IsPressed = false;
    bool m_IsHovered = false;
};

}  // namespace engine
