/*
 * Flips lists of scene objects as an animator enters, settles in and leaves tagged states.
 * Entering applies the matching entries, the first update after a blend applies them again, and
 * leaving reverts the two OnlyState lists. Entries that share a key are all applied, in list
 * order.
 */
#include "game/common/effects/AnimatorShowObjComponent.h"

#include "engine/content/Fields.h"

namespace game {
namespace {

void SetActive(const AnimatorShowInfo::Objects& objects, bool active) {
    for (const Ref<SceneObject>& node : objects) node->SetActive(active);
}

}  // namespace

void AnimatorShowInfo::Describe(Fields& fields) {
    fields.Optional("key", key);
    fields.Optional("OnlyStateShowObjList", OnlyStateShowObjList);
    fields.Optional("OnlyStateHideObjList", OnlyStateHideObjList);
    fields.Optional("StateShowObjList", StateShowObjList);
    fields.Optional("StateHideObjList", StateHideObjList);
}

void ShowObjAnimationState::OnStateEnter(Animator& animator, const std::string& key) {
    isInTransition = animator.IsInTransition();
    Refresh(key);
}

void ShowObjAnimationState::OnStateUpdate(Animator& animator, const std::string& key) {
    // The flag is cleared only once the blend is over, so the second Refresh happens once per
    // entry into the state. A state entered without a blend gets none.
    if (!animator.IsInTransition() && std::exchange(isInTransition, false)) Refresh(key);
}

void ShowObjAnimationState::OnStateExit(Animator&, const std::string& key) {
    for (const AnimatorShowInfo& info : AnimatorShowInfoList) {
        if (info.key != key) continue;
        SetActive(info.OnlyStateShowObjList, false);
        SetActive(info.OnlyStateHideObjList, true);
    }
}

void ShowObjAnimationState::Refresh(const std::string& key) {
    for (const AnimatorShowInfo& info : AnimatorShowInfoList) {
        if (info.key != key) continue;
        // Hiding comes after showing, so an object that is in both kinds of list ends up hidden.
        SetActive(info.OnlyStateShowObjList, true);
        SetActive(info.StateShowObjList, true);
        SetActive(info.OnlyStateHideObjList, false);
        SetActive(info.StateHideObjList, false);
    }
}

void AnimatorShowObjComponent::Describe(Fields& fields) {
    fields.Optional("AnimatorShowInfoList", AnimatorShowInfoList);
}

}  // namespace game
