/*
 * Carries one form through its stages and calls its logic at each. OnInit finds or adds the logic,
 * OnOpen starts the opening animation, and OnClose starts the closing one, after which FinishClose
 * runs the logic's OnClose and takes the form off the showing list. The steps of the logic go
 * through Run, which tags them with the form's serial and asset name. The helper at the end makes,
 * places and destroys the instances for the manager.
 */
#include "tarnikhost/ui/UIForm.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/RectTransform.h"
#include "tarnik/utility/Cast.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/AutoAddListenerButton.h"
#include "tarnikhost/ui/HiddenWhileCovered.h"
#include "tarnikhost/ui/UIComponent.h"

namespace tarnikhost {
namespace {

UIComponent& UI() {
    return *GameEntry::GetComponent<UIComponent>();
}

}  // namespace

ShowUIInfo* ShowUIInfo::Create(const Type* uiLogicType, const base::UserData& userData) {
    auto* info = ReferencePool::Acquire<ShowUIInfo>();
    info->UILogicType = uiLogicType;
    info->UserData = userData;
    return info;
}

template <class Step>
bool UIForm::Run(const char* stepName, Step step) {
    return RunLogicStep("UI form", m_SerialId, m_UIFormAssetName, stepName, step);
}

Object* UIForm::Handle() const {
    return &Node();
}

void UIForm::OnInit(int serialId, std::string_view uiFormAssetName, IUIGroup& uiGroup, bool isNewInstance,
                    const UserData& userData) {
    m_SerialId = serialId;
    m_UIFormAssetName = uiFormAssetName;
    m_UIGroup = &uiGroup;
    m_GroupType = ParseEnum<WindowType>(uiGroup.Name()).value_or(WindowType::Normal);
    Node().SetActive(true);

    const ShowUIInfo* info = userData.As<ShowUIInfo>();
    if (!info || !info->UILogicType) return Log::Error("UI logic type is invalid.");
    // An instance used before keeps its logic, its rest poses and its list of parts, so what
    // follows is done once; done again, it would list each part a second time.
    if (!isNewInstance) return;

    m_UIFormLogic = Node().GetComponent<UIFormLogic>();
    // A logic component already on the template wins over the type asked for.
    if (!m_UIFormLogic) m_UIFormLogic = dynamic_cast<UIFormLogic*>(&Node().AddComponent(*info->UILogicType));
    if (!m_UIFormLogic) return Log::Error("UI form '{0}' can not get UI form logic.", m_UIFormAssetName);
    windowInfo = Node().GetComponent<WindowInfo>();
    canvasGroup = &Node().GetOrAddComponent<CanvasGroup>();
    m_Animation.Init(*windowInfo, *canvasGroup);
    for (const Ref<AutoAddListenerButton>& button :
         Node().GetComponentsInChildren<AutoAddListenerButton>(Search::All)) {
        if (button->listenerType == ListenerType::Close) {
            m_HiddenWhileCovered.push_back(&button->Node().GetOrAddComponent<CanvasGroup>());
        }
    }
    for (const Ref<HiddenWhileCovered>& part : Node().GetComponentsInChildren<HiddenWhileCovered>(Search::All))
        m_HiddenWhileCovered.push_back(&part->Node().GetOrAddComponent<CanvasGroup>());
    Run("OnInit", [&] { m_UIFormLogic->OnInit(info->UserData); });
}

void UIForm::OnOpen(const UserData& userData) {
    const bool wasOpen = std::exchange(m_Stage, Stage::Open) == Stage::Open;
    UI().OpenShowingForm(*this);
    Run("OnOpen", [&] {
        // A form opened while open gets no OnClose in between, so the earlier opening is ended
        // here before the next begins.
        if (wasOpen) m_UIFormLogic->EndOpening();
        // OnClose switched this off, and an instance that is used again still has it off.
        canvasGroup->Interactable = true;
        // An opening animation still playing would write to the same nodes as the new one.
        StopAllRoutines();
        if (auto tracks = m_Animation.OpenTracks(); !tracks.empty() && Node().IsActiveInHierarchy()) {
            StartRoutine(m_Animation.Play(std::move(tracks)));
        }
        m_UIFormLogic->OnOpen(userData.Get<ShowUIInfo>().UserData);
    });
    GameEntry::GetComponent<EventComponent>()->Fire(this, ShowUIOpenEventArg::Create(m_UIFormAssetName));
}

void UIForm::OnClose(bool isShutdown, const UserData&) {
    if (!IsOpen()) return;
    m_Stage = Stage::Closing;
    m_UIFormLogic->isClosing = true;
    // Or a second tap during the animation would grant a reward again.
    canvasGroup->Interactable = false;
    GameEntry::GetComponent<EventComponent>()->Fire(this, ShowUICloseEventArg::Create(m_UIFormAssetName));

    auto tracks = m_Animation.CloseTracks();
    // A hidden form, a shutdown or a type without tracks closes within this call; otherwise
    // FinishClose comes frames later.
    if (isShutdown || tracks.empty() || !Node().IsActiveInHierarchy()) return FinishClose();
    // Not the form's own routine, which would end if the form were hidden meanwhile.
    m_CloseRoutine = UI().StartRoutine(Close(this, m_Animation.Play(std::move(tracks))));
}

Routine UIForm::Close(Ref<UIForm> form, Routine animation) {
    co_await std::move(animation);
    if (form) form->FinishClose();
}

void UIForm::FinishClose() {
    if (!IsClosing()) return;
    m_Stage = Stage::Closed;
    // When UIComponent::Open ends a close early, the waiting routine has to go, or it could later
    // cut the next close short.
    UI().StopRoutine(m_CloseRoutine);
    StopAllRoutines();
    // A fade-out ends with alpha 0, and an instance used again with no opening animation would
    // stay unseen.
    m_Animation.Rest();
    // If the logic's own OnClose fails, the base version is called by name, so that its part is
    // still done.
    if (!Run("OnClose", [&] { m_UIFormLogic->OnClose(); }) && m_UIFormLogic->Available()) {
        m_UIFormLogic->UIFormLogic::OnClose();
    }
    // The logic's OnClose may have opened this form again, and then it has to stay listed.
    if (!IsOpen()) UI().RemoveShowingForm(*this);
}

void UIForm::OnRecycle() {
    Run("OnRecycle", [&] { m_UIFormLogic->OnRecycle(); });
    // Cleared last, as Run reports the serial.
    m_SerialId = 0;
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    HideWhileCovered();
    Run("OnUpdate", [&] { m_UIFormLogic->OnUpdate(elapseSeconds, realElapseSeconds); });
}

// Two dialogs, one over the other, would show two close buttons side by side, one of them dimmed and out of reach, and
// seem to offer a choice of which to close; a window would show round a smaller one over it as well.
void UIForm::HideWhileCovered() {
    const bool isCovered = IsDialog() && IsOpen() && UI().IsCovered(*this);
    if (std::exchange(m_IsHidden, isCovered) == isCovered) return;
    for (const Ref<CanvasGroup>& part : m_HiddenWhileCovered) {
        if (part) part->Alpha = isCovered ? 0 : 1;
    }
}

Object* DefaultUIFormHelper::InstantiateUIForm(const UserData& uiFormAsset) {
    return &Instantiate(uiFormAsset.Get<SceneObject>());
}

IUIForm* DefaultUIFormHelper::CreateUIForm(Object& uiFormInstance, IUIGroup& uiGroup, const UserData&) {
    auto* node = dynamic_cast<SceneObject*>(&uiFormInstance);
    if (!node) {
        Log::Error("UI form instance is invalid.");
        return nullptr;
    }
    // The parent comes first, since the scale, position and offsets set below are relative to it.
    node->SetParent(UI().GetuiGroupParent(uiGroup.Name()));
    node->SetLocalScale(Vec3(1));
    node->SetLocalPosition(Vec3(0));
    node->GetOrAddComponent<RectTransform>().SetOffsets(Vec2(0), Vec2(0));
    return &node->GetOrAddComponent<UIForm>();
}

void DefaultUIFormHelper::ReleaseUIForm(Object& uiFormInstance) {
    CheckedCast<SceneObject>(&uiFormInstance)->Destroy();
}

}  // namespace tarnikhost
