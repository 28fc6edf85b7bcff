// Hands the mouse, or the first finger, to the controls on the canvases.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Control.h"
#include "engine/scene/Camera.h"

namespace engine {

struct Touch;

class Pointer : public System {
public:
    struct Tappable {
        Ref<Selectable> Control;
        Vec2 ScreenPoint;
    };

    Pointer() : System(Phase::Pointer) {}

    // Whether the interface stops the pointer at that screen point, as it stands now.
    bool IsOverInterface(Vec2 screenPoint);

    // The controls that a tap would work now, the topmost first, each with a point where it is not covered.
    std::vector<Tappable> TappableControls();

    void Tick() override;

private:
    void Look();
    const CanvasItem* TopmostAt(Vec2 point) const;
    Control* TakerAt(Vec2 point, Gesture gesture) const;

    void Follow(const Touch& touch);
    void Hover(Vec2 point);
    void Press(Vec2 point);
    void Hold(Vec2 point);
    void Release(Vec2 point, bool isCancelled);

    std::vector<CanvasItem> m_Items;
    std::optional<int> m_Finger;
    Vec2 m_MousePosition;
    Vec2 m_PressPosition;
    Ref<Camera> m_Camera;
    Ref<Control> m_Hovered;
    Ref<Control> m_Pressed;
    Ref<Control> m_Dragged;
    bool m_IsDragging = false;
    // The finger went far from where it pressed: it walks or swipes, and taps nothing.
    bool m_HasSlipped = false;
};

}  // namespace engine
