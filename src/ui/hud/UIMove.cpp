#include "ui/hud/UIMove.h"

#include "game/shell/Lauch.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"

namespace game {

void UIMoveBind::Describe(Fields& fields) {
    fields.Required("Control", Control);
    fields.Required("MoveNode", MoveNode);
}

void UIMove::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    BindComponent->Control->Node().SetActive(false);
}

void UIMove::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Subscribe({this, &UIMove::OnEvent_ShowTouchEventArg});
}

void UIMove::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    Lauch::TouchScreen->ClientControlData->SetPlayerInput(Vec2(0));
}

// A dialog that takes the screen may open by itself while the player walks, such as a break. It takes the touch from
// the joystick as well: the player would otherwise walk on unseen under it, onto pads whose forms then open over it.
void UIMove::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!isTouch) return;
    if (const auto dialog = Lauch::UI->TopDialog(); dialog && dialog->BlocksControl()) LetGo();
}

void UIMove::OnEvent_ShowTouchEventArg(const ShowTouchEventArg& e) {
    if (e.Type == ScreenTouchType::TouchStartWithOutUI) Grab(e.TouchPos);
    if (e.Type == ScreenTouchType::TouchMoving && isTouch) Steer(e.TouchPos);
    if (e.Type == ScreenTouchType::TouchEnd && isTouch) LetGo();
}

void UIMove::Grab(Vec2 screenPoint) {
    isTouch = true;
    RectTransform& control = *BindComponent->Control;
    control.Node().SetActive(true);
    control.SetAnchoredPosition(FormRect().ScreenToLocal(screenPoint, *UIComponent::UICamera));
    BindComponent->MoveNode->SetAnchoredPosition(control.ScreenToLocal(screenPoint, *UIComponent::UICamera));
}

void UIMove::Steer(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const RectTransform& control = *BindComponent->Control;
    RectTransform& knob = *BindComponent->MoveNode;
    const Vec2 offset = control.ScreenToLocal(screenPoint, *UIComponent::UICamera);
    const Vec2 direction = Normalized(offset);
    knob.SetAnchoredPosition(direction * std::min(glm::length(offset), (control.Width() - knob.Width()) / 2));

    // Up on the screen is away from the camera.
    const float yaw = glm::radians(camera->Node().EulerAngles().y);
    const Vec2 right(std::cos(yaw), -std::sin(yaw));
    const Vec2 forward(std::sin(yaw), std::cos(yaw));
    Lauch::TouchScreen->ClientControlData->SetPlayerInput(right * direction.x + forward * direction.y);
}

void UIMove::LetGo() {
    BindComponent->Control->Node().SetActive(false);
    Lauch::TouchScreen->ClientControlData->SetPlayerInput(Vec2(0));
    isTouch = false;
}

}  // namespace game
