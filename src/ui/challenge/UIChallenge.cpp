/*
 * Fills the challenge board from the round that the manager holds and moves pool points into the
 * current tier. OnOpen fetches the round into challengeAllInfo and the refresh methods read from
 * it; on each update only the countdown is redrawn. Pressing BtnConsume changes the round and then
 * redraws the whole board. The tier rows are child entities, created once and redrawn afterwards,
 * and a claim made on a row comes back through RefreshAllFromChild.
 */
#include "ui/challenge/UIChallenge.h"

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "game/shell/Lauch.h"
#include "progression/challenge/ChallengeManager.h"
#include "tarnikhost/host/Log.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/widgets/TimeLeft.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

constexpr float RestScale = 1.2f;
constexpr float PulseScale = 1.4f;
constexpr float PulseSeconds = 0.5f;

}  // namespace

void UIChallengeBind::Describe(Fields& fields) {
    fields.Optional("lb_PoolIntegral", lb_PoolIntegral);
    fields.Optional("lb_CurrentTierTitle", lb_CurrentTierTitle);
    fields.Optional("lb_CurrentTierProgress", lb_CurrentTierProgress);
    fields.Optional("CurrentTierSlider", CurrentTierSlider);
    fields.Optional("BtnConsume", BtnConsume);
    fields.Optional("lb_LeftTime", lb_LeftTime);
    fields.Required("RewardItemBinds", RewardItemBinds);
}

void UIChallenge::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    IsFirstOpen = BindableBoolSave::Create("UIChallenge_IsFirstOpen", true);
}

void UIChallenge::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    const Ref<ChallengeManager> manager = Lauch::World->ChallengeManager;
    challengeAllInfo = manager ? manager->ChallengeAllInfo : nullptr;
    if (!challengeAllInfo) {
        Log::Warning("ChallengeManager is null or not open.");
        // RefreshAll reads the round without a check, so the form has to leave here when there is
        // none.
        return CloseForm();
    }
    RefreshAll();
    SetBtnConsumeAnim(challengeAllInfo->CanConsumeIntegralToCurrentTier());
    if (IsFirstOpen->Value()) {
        // Cleared only once a round was found, so an open that fails above doesn't use up the
        // explanation.
        IsFirstOpen->SetValue(false);
        Lauch::UI->OpenUIForm<UIChallengeExplain>();
    }
}

void UIChallenge::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    RefreshLeftTime();
}

void UIChallenge::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    SetBtnConsumeAnim(false);
}

ButtonRoutes UIChallenge::Buttons() {
    return {{"BtnConsume", {this, &UIChallenge::Consume}},
            {"btn_Explain", [] { Lauch::UI->OpenUIForm<UIChallengeExplain>(); }}};
}

void UIChallenge::Consume() {
    if (!challengeAllInfo->ConsumeIntegralToCurrentTier()) return;
    RefreshAll();
    // The move may have left nothing more to put in, and RefreshAll doesn't touch the pulse.
    SetBtnConsumeAnim(challengeAllInfo->CanConsumeIntegralToCurrentTier());
}

void UIChallenge::RefreshAll() {
    RefreshPoolIntegral();
    BuildOrUpdateRewardList();
    RefreshCurrentTierInfo();
    RefreshButtonsState();
    RefreshLeftTime();
}

void UIChallenge::RefreshPoolIntegral() {
    if (BindComponent->lb_PoolIntegral)
        BindComponent->lb_PoolIntegral->SetText(ToText(challengeAllInfo->PoolIntegral()));
}

void UIChallenge::BuildOrUpdateRewardList() {
    const auto items = GetEntitiesChild<UIChallengeRewardItemChild>();
    for (const auto& item : items) item->RefreshView();
    // Rows from an earlier call are reused. New ones need no refresh here, because their OnShow
    // draws them.
    if (!items.empty()) return;

    int tier = 0;
    for (const auto& item : BindComponent->RewardItemBinds)
        AddChildEntity<UIChallengeRewardItemChild>(item->Node(), tier++);
}

void UIChallenge::RefreshCurrentTierInfo() {
    const UIChallengeBind& bind = *BindComponent;
    const int index = challengeAllInfo->GetCurrentConsumeTierIndex();
    if (bind.lb_CurrentTierTitle) bind.lb_CurrentTierTitle->Node().Parent()->SetActive(index >= 0);
    if (index < 0) return;

    const ChallengeInfo& tier = *challengeAllInfo->ChallengeInfos.at(index);
    const int points = tier.CurrentIntrgral->Value();
    // At least 1, so that the slider never divides by zero: a tier that needs 0 and has 0 shows
    // 0/1.
    const int needed = std::max(1, tier.RequiredIntrgral);
    if (bind.lb_CurrentTierTitle) bind.lb_CurrentTierTitle->SetText(ToText(index + 1));
    if (bind.lb_CurrentTierProgress) bind.lb_CurrentTierProgress->SetText(Format("{0}/{1}", points, needed));
    // Cast before dividing, since 30 / 120 in whole numbers would give 0 instead of 0.25.
    if (bind.CurrentTierSlider)
        bind.CurrentTierSlider->SetValue(static_cast<float>(points) / static_cast<float>(needed));
}

void UIChallenge::RefreshButtonsState() {
    if (!BindComponent->BtnConsume) return;
    BindComponent->BtnConsume->SetBtnState(challengeAllInfo->CanConsumeIntegralToCurrentTier() ? BtnState::Init
                                                                                               : BtnState::NoEnough);
}

void UIChallenge::RefreshLeftTime() {
    // OnUpdate calls this without a check of its own, so the round may be null here.
    if (challengeAllInfo && BindComponent->lb_LeftTime)
        BindComponent->lb_LeftTime->SetText(TimeLeftText(*challengeAllInfo));
}

void UIChallenge::SetBtnConsumeAnim(bool isPlay) {
    if (!BindComponent->BtnConsume) return;
    SceneObject& button = BindComponent->BtnConsume->Node();
    if (!isPlay) {
        // Stopped before the scale is set, or the tween could overwrite it on its next step.
        Tween::KillAll(button);
        button.SetLocalScale(Vec3(RestScale));
    } else if (!isScaleTweenPlay) {
        Tween::Scale(button, PulseScale, PulseSeconds).Yoyo();
    }
    // Remembered so that a repeated call with true, as after a Consume that leaves more to move,
    // doesn't stack a second tween.
    isScaleTweenPlay = isPlay;
}

}  // namespace game
