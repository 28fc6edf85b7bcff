/*
 * Draws the rank challenge from its RankChallengeInfo and claims its two kinds of reward. Opening
 * sorts and fills the list first, because the scroll and the pinned row both look the player up in
 * it, and that lookup throws if he is not listed. After that the milestone and the clock are
 * refreshed on each update, and the pinned row is placed in the late frame. A claim asks the info
 * to pay and then redraws what it changed.
 */
#include "ui/rank/UIRankChallenge.h"

#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "monetization/InitializeGamingServices.h"
#include "progression/rank/RankChallengeManager.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/rewards/Offers.h"
#include "ui/widgets/TimeLeft.h"
#include "world/model/DataWorld.h"

namespace game {

void UIRankChallengeBind::Describe(Fields& fields) {
    fields.Required("ScrollList", ScrollList);
    fields.Required("SelfRankChild", SelfRankChild);
    fields.Required("lb_IntegralProgress", lb_IntegralProgress);
    fields.Required("IntegralProgressSlider", IntegralProgressSlider);
    fields.Optional("IntegralRewardRoot", IntegralRewardRoot);
    fields.Optional("IntegralRewardUnitTemplate", IntegralRewardUnitTemplate);
    fields.Required("BtnGetIntegralReward", BtnGetIntegralReward);
    fields.Optional("lb_LeftTime", lb_LeftTime);
    fields.Required("objAttention", objAttention);
    fields.Required("contentIntegralInfo", contentIntegralInfo);
    fields.Required("contentClaim", contentClaim);
    fields.Required("BtnClaim", BtnClaim);
}

void UIRankChallenge::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    selfRankTransform = BindComponent->SelfRankChild->Node().GetComponent<RectTransform>();
    // The flag starts as true while nothing is saved under this key, and OnOpen clears it once the
    // explanation has been shown by itself.
    IsFirstOpen = BindableBoolSave::Create("UIRankChallenge_IsFirstOpen", true);
}

void UIRankChallenge::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    const Ref<RankChallengeManager> manager = Lauch::World->RankChallengeManager;
    rankChallengeInfo = manager ? manager->RankChallengeInfo : nullptr;
    // Nothing below can be drawn without a challenge. OnUpdate and RefreshSelfPosition test for
    // null again, so they do no harm if they still run after this.
    if (!rankChallengeInfo) {
        Log::Warning("rankChallengeInfo is null.");
        return CloseForm();
    }
    if (IsFirstOpen->Value()) {
        BindComponent->objAttention->SetActive(true);
        IsFirstOpen->SetValue(false);
    }
    RefreshAll();
    RefreshSelfPosition();
    RefreshBtnClaimShow();
}

void UIRankChallenge::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!rankChallengeInfo) return;
    RefreshIntegralInfo();
    RefreshLeftTime();
}

ButtonRoutes UIRankChallenge::Buttons() {
    return {{"BtnGetIntegralReward", {this, &UIRankChallenge::ClaimMilestone}},
            {"Btn_Claim", {this, &UIRankChallenge::ClaimRound}},
            {"Btn_Attention", [this] { BindComponent->objAttention->SetActive(true); }},
            {"Btn_Start", [this] { BindComponent->objAttention->SetActive(false); }}};
}

void UIRankChallenge::RefreshAll() {
    BuildOrUpdateRankList();
    RefreshSelfRow();
    RefreshIntegralInfo();
    RefreshLeftTime();
}

void UIRankChallenge::BuildOrUpdateRankList() {
    // A row takes its rank from its place in the list.
    rankChallengeInfo->SortAndAssignRanks();
    // The list needs its data before ScrollTo searches it for the player. A time of 0 jumps there
    // without a tween.
    BindComponent->ScrollList->SetData(rankChallengeInfo->PlayerRankInfoList);
    BindComponent->ScrollList->ScrollTo(*rankChallengeInfo->ClientPlayerRankInfo, 0);
}

void UIRankChallenge::RefreshSelfRow() {
    BindComponent->SelfRankChild->Show(*rankChallengeInfo->ClientPlayerRankInfo, rankChallengeInfo->GetClientRank());
}

void UIRankChallenge::RefreshIntegralInfo() {
    UIRankChallengeBind& bind = *BindComponent;
    // The lower limit of 1 keeps the division below from dividing by zero. A score of 30 with a
    // need of 50 reads 30/50 and sets the slider to 0.6.
    const int need = std::max(rankChallengeInfo->GetRewardNeedIntegral(), 1);
    const int score = rankChallengeInfo->ClientPlayerRankInfo->RankIntegralInfo->Value();
    bind.lb_IntegralProgress->SetText(Format("{0}/{1}", score, need));
    bind.IntegralProgressSlider->SetValue(static_cast<float>(score) / static_cast<float>(need));
    bind.BtnGetIntegralReward->SetBtnState(rankChallengeInfo->CanGetIntegralReward() ? BtnState::Init
                                                                                     : BtnState::NoEnough);
    RefreshIntegralRewardPreview();
}

void UIRankChallenge::RefreshIntegralRewardPreview() {
    const UIRankChallengeBind& bind = *BindComponent;
    const int rewardID = rankChallengeInfo->GetIntegralRewardID();
    // This is reached on each update, so the units are rebuilt only when the reward changes. The
    // remembered ID starts empty rather than as 0, so the first call goes through even for reward
    // 0 and hides what the root holds.
    if (!bind.IntegralRewardRoot || !bind.IntegralRewardUnitTemplate || m_PreviewedRewardID == rewardID) return;
    m_PreviewedRewardID = rewardID;
    ShowRewardUnits(*bind.IntegralRewardRoot, *bind.IntegralRewardUnitTemplate, rewardID);
}

void UIRankChallenge::RefreshLeftTime() {
    if (!BindComponent->lb_LeftTime) return;
    // A start time of 0 does not count as ended, even with no seconds remaining; the text then
    // comes from TimeLeftText.
    const bool hasEnded = rankChallengeInfo->StartTime != 0 && rankChallengeInfo->GetRemainingSeconds() <= 0;
    BindComponent->lb_LeftTime->SetText(hasEnded ? Lauch::Localization->GetString("RankChallenge_Finished")
                                                 : TimeLeftText(*rankChallengeInfo));
}

// The pinned row lies on the player's row, and waits at the edge of the view while that is outside it.
void UIRankChallenge::RefreshSelfPosition() {
    if (!rankChallengeInfo || !Available()) return;
    const RankScrollView& list = *BindComponent->ScrollList;
    SceneObject& row = selfRankTransform->Node();
    const Vec3 slot = row.Parent()->WorldToLocal(list.GetWorldPosition(*rankChallengeInfo->ClientPlayerRankInfo));
    const float top = list.View->Height() / 2;
    // Heights are measured from the middle of the view, and the row is placed by its top edge.
    // With a view of 800 and a row of 100, the row stays between 400 and -300: a slot at 650 gives
    // 400, one at 120 stays, and one at -390 gives -300, where the row's bottom meets the view's
    // at -400. For a row taller than the view the limits cross, which std::clamp forbids; here the
    // top edge wins.
    row.SetLocalPosition({slot.x, std::min(std::max(slot.y, selfRankTransform->Height() - top), top), 0});
}

void UIRankChallenge::RefreshBtnClaimShow() {
    const bool canClaim = rankChallengeInfo->CanGetRankRoundReward();
    BindComponent->contentClaim->SetActive(canClaim);
    BindComponent->contentIntegralInfo->SetActive(!canClaim);
}

void UIRankChallenge::ClaimMilestone() {
    // Read before the claim, because the info may point to the next milestone afterwards.
    const int rewardID = rankChallengeInfo->GetIntegralRewardID();
    if (!rankChallengeInfo->CanGetIntegralReward() || rewardID <= 0) return;
    FlyCurrency(InitializeGamingServices::GetFirstGoodStruct(rewardID).Type,
                BindComponent->BtnGetIntegralReward->Node());
    if (!rankChallengeInfo->GetIntegralReward()) return;
    Lauch::PlayEffect(ConstClassValue::GetRewardSound);
    RefreshIntegralInfo();
    // The pinned row is a plain bind without the OnUpdate of RankChild, so its score changes only
    // when it is shown again.
    RefreshSelfRow();
}

void UIRankChallenge::ClaimRound() {
    // The claim comes first, and the reward is looked up only if it succeeds. A rank without a
    // reward gets no icons or sound, but the panels are refreshed in either case.
    if (rankChallengeInfo->GetRankRoundReward() && rankChallengeInfo->GetClientRankRewardID() > 0) {
        std::vector<GoodStruct> prize;
        InitializeGamingServices::GetGoodStructsInRewardConfig(rankChallengeInfo->GetClientRankRewardID(), &prize);
        for (const GoodStruct& goods : prize) FlyCurrency(goods.Type, BindComponent->BtnClaim->Node());
        Lauch::PlayEffect(ConstClassValue::GetRewardSound);
    }
    RefreshBtnClaimShow();
}

}  // namespace game
