/*
 * Polls the input once a frame and fires touch events from it, with touches on a handheld device
 * and the mouse elsewhere. Both paths meet in the same start, move and end methods, which fire a
 * plain event and, off the interface, a second one. The flag isWithOutUI carries the result of the
 * start over to the moves and the end. Two fingers or the mouse wheel fire zoom events instead.
 */
#include "tarnikhost/touch/TouchScreenComponent.h"

#include <algorithm>

#include "engine/canvas/Pointer.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/BaseComponent.h"

namespace tarnikhost {
namespace {

using enum ScreenTouchType;

bool IsHandheld() {
    // If there is no device to ask, the mouse is used.
    const Device* device = DeviceOf<Device>();
    return device && device->Type() == DeviceType::Handheld;
}

}  // namespace

void TouchScreenComponent::OnStart() {
    if (!GameEntry::GetComponent<BaseComponent>()) return Log::Fatal("Base component is invalid.");
    m_EventComponent = GameEntry::GetComponent<EventComponent>();
    if (!m_EventComponent) return Log::Fatal("Event component is invalid.");
    ClientControlData = tarnikhost::ClientControlData::Create();
}

void TouchScreenComponent::OnFrame() {
    // OnStart leaves the event component empty when it fails, and then no input is read, as there
    // is nowhere to fire.
    if (m_EventComponent) CheckTouch();
}

void TouchScreenComponent::CheckTouch() {
    IsHandheld() ? DealTouch() : DealMouse();
}

bool TouchScreenComponent::CheckTouchUI() const {
    const Input& input = SystemOf<Input>();
    if (!IsHandheld()) return SystemOf<Pointer>().IsOverInterface(input.Mouse().Position);
    // With no finger on the screen the answer is false, and front() is not reached.
    return !input.Touches().empty() && SystemOf<Pointer>().IsOverInterface(input.Touches().front().Position);
}

bool TouchScreenComponent::IsHeld() const {
    const Input& input = SystemOf<Input>();
    // WasPressed is enough by itself, so a press counts even in a frame where IsHeld is not set.
    if (!IsHandheld()) return input.Mouse().IsHeld || input.Mouse().WasPressed;
    return std::ranges::any_of(input.Touches(), [](const Touch& touch) { return !touch.IsLifted(); });
}

bool TouchScreenComponent::IsSteering() const {
    // ClientControlData is empty until OnStart has succeeded, hence the check.
    return IsHeld() || (ClientControlData && ClientControlData->PlayerInput != Vec2(0));
}

bool TouchScreenComponent::isEnLarge(Vec2 oldP1, Vec2 oldP2, Vec2 newP1, Vec2 newP2) {
    // Fingers that were 100 pixels apart and are now 120 give true. An unchanged distance gives
    // false, which Pinch treats as shrinking.
    return glm::distance(oldP1, oldP2) < glm::distance(newP1, newP2);
}

void TouchScreenComponent::TouchSceneObjectStart(Vec2 touchPos) {
    Fire(TouchStart, touchPos);
    // This is decided once for the whole touch. A drag that starts on a button and slides off it
    // fires no WithOutUI events.
    isWithOutUI = !CheckTouchUI();
    if (isWithOutUI) Fire(TouchStartWithOutUI, touchPos);
}

void TouchScreenComponent::TouchSceneObjectByMove(Vec2 touchPos) {
    Fire(TouchMoving, touchPos);
    // The position is checked again, so a drag from the scene goes quiet while it crosses the
    // interface and resumes beyond it.
    if (isWithOutUI && !CheckTouchUI()) Fire(TouchMovingWithOutUI, touchPos);
}

void TouchScreenComponent::TouchSceneObjectByEnd(Vec2 touchPos) {
    Fire(TouchEnd, touchPos);
    if (isWithOutUI && !CheckTouchUI()) Fire(TouchEndWithOutUI, touchPos);
}

void TouchScreenComponent::DealTouch() {
    const std::vector<Touch>& touches = SystemOf<Input>().Touches();
    if (touches.empty()) return;
    // With one finger, or with three and more, only the first one is followed.
    const Touch& first = touches.front();
    // Two fingers pinch, but lifting both at once must still end the touch.
    if (touches.size() == 2 && !(first.IsLifted() && touches[1].IsLifted())) {
        // Two resting fingers fire nothing; one of them has to move.
        if (first.Phase == TouchPhase::Moved || touches[1].Phase == TouchPhase::Moved)
            Pinch(first.Position, touches[1].Position);
    } else if (first.Phase == TouchPhase::Began) {
        TouchSceneObjectStart(first.Position);
    } else if (first.Phase == TouchPhase::Moved) {
        TouchSceneObjectByMove(first.Position);
    } else if (first.IsLifted()) {
        TouchSceneObjectByEnd(first.Position);
    }
}

void TouchScreenComponent::DealMouse() {
    const MouseState& mouse = SystemOf<Input>().Mouse();
    // At most one branch runs in a frame. A release goes before a press, and the wheel counts only
    // while the button is idle.
    if (mouse.WasReleased) {
        TouchSceneObjectByEnd(mouse.Position);
    } else if (mouse.WasPressed) {
        TouchSceneObjectStart(mouse.Position);
    } else if (mouse.IsHeld) {
        TouchSceneObjectByMove(mouse.Position);
    } else if (mouse.Wheel != 0) {
        Fire(mouse.Wheel > 0 ? EnlargeScreen : ShrinkScreen);
    }
}

void TouchScreenComponent::Pinch(Vec2 first, Vec2 second) {
    Fire(isEnLarge(oldPos1, oldPos2, first, second) ? EnlargeScreen : ShrinkScreen);
    // The next pinch is measured against these positions, so they are stored only after the
    // comparison.
    oldPos1 = first;
    oldPos2 = second;
}

void TouchScreenComponent::Fire(ScreenTouchType type, Vec2 touchPos) {
    m_EventComponent->FireNow(this, ShowTouchEventArg::Create(type, Vec3(touchPos, 0)));
}

}  // namespace tarnikhost
