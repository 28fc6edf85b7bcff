/*
 * Shows one director message at a time, from the camera's look at its target to its release.
 * Opening the form starts the look and fills in hidden labels; the per-frame update reveals them
 * once the message allows it. Closing finishes and releases the message, then opens the form again
 * for those that waited.
 */
#include "ui/guide/UIGuideSpecialOrder.h"

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/camera/ObserveData.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/ui/UIComponent.h"

namespace game {

void UIGuideSpecialOrderBind::Describe(Fields& fields) {
    UIBindSceneBehaviour::Describe(fields);
    fields.Required("Content", Content);
    fields.Required("lb_title", lb_title);
    fields.Required("lb_content", lb_content);
    fields.Required("lb_ok", lb_ok);
    fields.Optional("CameraOrthograpSize", CameraOrthograpSize);
    fields.Optional("CameraAngle", CameraAngle);
}

void UIGuideSpecialOrder::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    HoldGuidePause();
    const Ref<IGuideDirectionInterface> data = &userData.Get<IGuideDirectionInterface>();
    // A queued message leaves the shown one's words and camera look untouched.
    if (guideSpecialOrderData) return m_Waiting.push_back(data);

    guideSpecialOrderData = data;
    // The look ends with its own message, even if the form shows the next one by the time the camera asks.
    Lauch::Cinema->AddObserveData(DirectorObserveData::Create(
        *data->LookAtTarget, [data] { return !data; }, BindComponent->CameraOrthograpSize, BindComponent->CameraAngle));
    // Closing does not hide these parts, so without this a reused form would show the new words
    // before the camera is ready.
    SetContentActive(false);
    BindComponent->lb_content->SetText(data->Content);
    BindComponent->lb_title->SetText(data->Title);
    BindComponent->lb_ok->SetText(data->OkContent);
}

void UIGuideSpecialOrder::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (guideSpecialOrderData && guideSpecialOrderData->CanShowMessage()) ShowMessage();
}

void UIGuideSpecialOrder::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    if (guideSpecialOrderData) guideSpecialOrderData->GuideFinish();
    // Released only after GuideFinish, which still needs the object; the release also ends the
    // camera's look, whose condition tests this reference.
    ReferencePool::ReleaseIfHeld(guideSpecialOrderData);
    // Not at once: this close may be the first half of another opening.
    for (const Ref<IGuideDirectionInterface>& next : std::exchange(m_Waiting, {})) {
        // With B and C waiting, both open: the first is shown and the other queues again.
        Tween::After(*next, 0, [next] { Lauch::UI->OpenUIForm<UIGuideSpecialOrder>(next); });
    }
}

void UIGuideSpecialOrder::SetContentActive(bool active) {
    for (const Ref<SceneObject>& part : BindComponent->Content) part->SetActive(active);
}

}  // namespace game
