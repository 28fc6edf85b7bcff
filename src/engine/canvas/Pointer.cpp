/*
 * Turns the mouse or one finger at a time into hovering, presses, drags, clicks and wheel turns on
 * controls. Tick picks the source; Press chooses the controls to be pressed and dragged, Hold
 * starts and continues the drag, and Release ends both and may click. Look refills the items that
 * TopmostAt and TakerAt search, so it must run before them whenever the interface may have
 * changed.
 */
#include "engine/canvas/Pointer.h"

#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

// Of the screen's height: how far a finger may slip before what it pressed is dragged, and, where nothing is, before
// it taps nothing. A finger that begins to walk on a button which has just appeared under it does not press it.
constexpr float DragThreshold = 0.009f;
// On a screen 1000 high, a drag starts at a slip of 9 and a click is lost at 36.
constexpr float TapSlip = 0.036f;

// Climbs from the item's object through its parents, so a press on a button's label reaches the
// button. A control that is not interactable still ends the climb; callers drop it afterwards with
// IfInteractable, and nothing behind it gets the gesture.
Control* TakerOf(const CanvasItem* item, Gesture gesture) {
    for (const SceneObject* node = item ? item->Node : nullptr; node; node = node->Parent()) {
        for (const std::unique_ptr<Component>& component : node->Components()) {
            auto* control = dynamic_cast<Control*>(component.get());
            if (control && control->IsActiveAndEnabled() && control->Takes(gesture)) return control;
        }
    }
    return nullptr;
}

bool IsInHole(const CanvasItem& item, Vec2 screenPoint) {
    const auto* image = dynamic_cast<const Image*>(item.Element);
    // The hole is in fractions of the view, so the point is divided by the view's size first.
    return image && image->Material == ImageMaterial::HoleMask && image->HolePassesTaps &&
           image->Hole().Contains(screenPoint / item.Viewer->PixelSize());
}

Control* IfInteractable(Control* control) {
    return control && control->IsInteractable() ? control : nullptr;
}

}  // namespace

bool Pointer::IsOverInterface(Vec2 screenPoint) {
    Look();
    return TopmostAt(screenPoint);
}

std::vector<Pointer::Tappable> Pointer::TappableControls() {
    constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
    const Rect screen{Vec2(0), SystemOf<Screen>().Size()};
    Look();
    std::vector<Tappable> found;
    // Backwards, as in TopmostAt: later items lie on top.
    for (auto item = m_Items.rbegin(); item != m_Items.rend(); ++item) {
        auto* control = dynamic_cast<Selectable*>(IfInteractable(TakerOf(&*item, Gesture::Press)));
        const auto isThis = [&](const Tappable& known) { return known.Control == control; };
        if (!control || item->State.Alpha <= 0 || std::ranges::any_of(found, isThis)) continue;
        // Tries 25 points of the item, its centre first; i = 7 gives 0.75 across and 0.25 up or
        // down the item's own fractions.
        for (size_t i = 0; i < std::size(Fractions) * std::size(Fractions); ++i) {
            const Vec2 point =
                item->ScreenPointAt({Fractions[i % std::size(Fractions)], Fractions[i / std::size(Fractions)]});
            // A point counts only if a press there would reach this very control, so a partly
            // covered one is given a point where it is free.
            if (!screen.Contains(point) || TakerAt(point, Gesture::Press) != control) continue;
            found.push_back({control, point});
            break;
        }
    }
    return found;
}

void Pointer::Tick() {
    const Input& input = SystemOf<Input>();
    const MouseState& mouse = input.Mouse();
    // No touch can begin while the mouse is held or in the frame of its release, but a finger
    // already followed is followed on.
    if (m_Finger || !(mouse.IsHeld || mouse.WasReleased)) {
        for (const Touch& touch : input.Touches()) Follow(touch);
    }
    if (m_Finger) return;

    // The position is stored even while the button is held; only the hovering is left out.
    if (std::exchange(m_MousePosition, mouse.Position) != mouse.Position && !mouse.IsHeld) Hover(mouse.Position);
    if (mouse.WasPressed) return Press(mouse.Position);
    if (mouse.WasReleased) return Release(mouse.Position, mouse.WasCancelled);
    if (mouse.IsHeld) return Hold(mouse.Position);
    if (mouse.Wheel == 0) return;
    Look();
    if (Control* control = IfInteractable(TakerAt(mouse.Position, Gesture::Wheel))) control->OnWheel(mouse.Wheel);
}

void Pointer::Follow(const Touch& touch) {
    if (!m_Finger && touch.Phase == TouchPhase::Began) {
        m_Finger = touch.FingerId;
        return Press(touch.Position);
    }
    // Also true while no finger is followed, so a touch whose beginning was passed over stays
    // ignored.
    if (m_Finger != touch.FingerId) return;
    if (!touch.IsLifted()) return Hold(touch.Position);
    m_Finger.reset();
    Release(touch.Position, touch.Phase == TouchPhase::Cancelled);
}

void Pointer::Look() {
    SystemOf<CanvasSystem>().CollectScreen(CanvasPurpose::Pointing, m_Items);
}

const CanvasItem* Pointer::TopmostAt(Vec2 point) const {
    const auto found = std::find_if(m_Items.rbegin(), m_Items.rend(), [&](const CanvasItem& item) {
        return item.Covers(point) && !IsInHole(item, point);
    });
    // Points into m_Items, so it is good only until the next Look.
    return found == m_Items.rend() ? nullptr : &*found;
}

Control* Pointer::TakerAt(Vec2 point, Gesture gesture) const {
    return TakerOf(TopmostAt(point), gesture);
}

void Pointer::Hover(Vec2 point) {
    Look();
    if (m_Hovered) m_Hovered->OnHover(false);
    m_Hovered = TakerAt(point, Gesture::Press);
    if (m_Hovered) m_Hovered->OnHover(true);
}

void Pointer::Press(Vec2 point) {
    Look();
    const CanvasItem* hit = TopmostAt(point);
    m_PressPosition = point;
    m_IsDragging = false;
    m_HasSlipped = false;
    m_Camera = hit ? hit->Viewer->Node().GetComponent<Camera>() : nullptr;
    m_Pressed = IfInteractable(TakerOf(hit, Gesture::Press));
    // May differ from the pressed control, as with a button inside something that drags.
    m_Dragged = IfInteractable(TakerOf(hit, Gesture::Drag));
    if (m_Pressed) m_Pressed->OnPress({point, *m_Camera});
}

void Pointer::Hold(Vec2 point) {
    // Comes before the return below so that it also counts where nothing can be dragged. It stays
    // set even if the finger comes back.
    if (glm::distance(point, m_PressPosition) >= TapSlip * SystemOf<Screen>().Size().y) m_HasSlipped = true;
    if (!m_Dragged || !m_Camera) return;
    if (!m_IsDragging) {
        if (glm::distance(point, m_PressPosition) < DragThreshold * SystemOf<Screen>().Size().y) return;
        m_IsDragging = true;
        // The drag takes over: the pressed control is released and forgotten, so it gets no click.
        if (m_Pressed && m_Pressed != m_Dragged) std::exchange(m_Pressed, nullptr)->OnRelease();
        // Begins where the finger went down, and the OnDrag below then brings it to the present
        // point.
        m_Dragged->OnDragBegin({m_PressPosition, *m_Camera});
    }
    m_Dragged->OnDrag({point, *m_Camera});
}

void Pointer::Release(Vec2 point, bool isCancelled) {
    // The last move may come in the frame of the release.
    if (!isCancelled) Hold(point);
    // Both are cleared before the controls are called, so their handlers run with nothing held
    // here.
    const Ref<Control> pressed = std::exchange(m_Pressed, nullptr), dragged = std::exchange(m_Dragged, nullptr);
    if (m_IsDragging && dragged) dragged->OnDragEnd();
    if (!pressed) return;
    pressed->OnRelease();
    // OnRelease or OnDragEnd may have changed the interface, and the click needs the same control
    // still on top at the point.
    Look();
    if (!isCancelled && !m_IsDragging && !m_HasSlipped && TakerAt(point, Gesture::Press) == pressed) pressed->OnClick();
}

}  // namespace engine
