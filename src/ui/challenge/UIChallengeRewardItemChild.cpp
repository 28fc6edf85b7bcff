/*
 * Draws one tier as locked, claimable or claimed and carries out its claim. OnShow takes the
 * tier's index, and each refresh reads the state afresh from the round shared with the board. A
 * claim is checked, goes through an ad if the tier asks for one, and then redraws the board, which
 * redraws this row too.
 */
#include "ui/challenge/UIChallengeRewardItemChild.h"

#include "engine/content/Fields.h"
#include "game/shell/Lauch.h"
#include "monetization/DataAdvertising.h"
#include "progression/challenge/ChallengeManager.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/challenge/UIChallenge.h"
#include "ui/rewards/UIGetReward.h"
#include "world/model/DataWorld.h"

namespace game {

void UIChallengeRewardItemBind::Describe(Fields& fields) {
    fields.Required("Btn_Direct", Btn_Direct);
    fields.Required("Btn_AD", Btn_AD);
    fields.Required("BtnRoot", BtnRoot);
    fields.Required("LockNode", LockNode);
    fields.Required("GotMark", GotMark);
}

void UIChallengeRewardItemChild::OnShow(const UserData& userData) {
    EntityChildViewUIBindBehaviour::OnShow(userData);
    challengeAllInfo = Lauch::World->ChallengeManager->ChallengeAllInfo;
    const int* index = userData.As<int>();
    // Without an index the row gets -1, which HasTier rejects, so it stays hidden.
    SetTierIndex(index ? *index : -1);
}

void UIChallengeRewardItemChild::SetTierIndex(int index) {
    tierIndex = index;
    RefreshView();
}

bool UIChallengeRewardItemChild::HasTier() const {
    // The scene may hold more rows than the round has tiers: with 5 tiers, index 5 fails and that
    // row is hidden.
    return challengeAllInfo && tierIndex >= 0 && tierIndex < std::ssize(challengeAllInfo->ChallengeInfos);
}

void UIChallengeRewardItemChild::RefreshView() {
    Root->SetActive(HasTier());
    if (!HasTier()) return;

    const UIChallengeRewardItemBind& bind = *BindComponent;
    const bool isClaimed = challengeAllInfo->ChallengeInfos[tierIndex]->IsGet->Value();
    const bool canClaim = challengeAllInfo->CanClaimTier(tierIndex);
    bind.LockNode->SetActive(!isClaimed && !canClaim);
    bind.GotMark->SetActive(isClaimed);
    bind.BtnRoot->SetActive(!isClaimed);

    const auto offer = [&](BtnTakeTextComponent& button, ChallengeGetRewardType way) {
        // A tier has one way to be claimed, so at most one of the two buttons shows.
        button.Node().SetActive(!isClaimed && challengeAllInfo->GetTierGetRewardType(tierIndex) == way);
        button.SetBtnState(canClaim ? BtnState::Init : BtnState::NoEnough);
    };
    offer(*bind.Btn_Direct, ChallengeGetRewardType::Direct);
    offer(*bind.Btn_AD, ChallengeGetRewardType::WatchAD);
}

ButtonRoutes UIChallengeRewardItemChild::Buttons() {
    using enum ChallengeGetRewardType;
    return {{"btn_Direct", [this] { Claim(Direct); }}, {"btn_AD", [this] { Claim(WatchAD); }}, {"btn_RMB", [this] {
                                                                                                    Claim(RMB);
                                                                                                }}};
}

void UIChallengeRewardItemChild::Claim(ChallengeGetRewardType way) {
    // A locked tier keeps its button visible, so the press has to be checked as well.
    if (!HasTier() || !challengeAllInfo->CanClaimTier(tierIndex)) return;
    if (challengeAllInfo->GetTierGetRewardType(tierIndex) != way) return;

    // An ad may answer after the board has closed.
    const auto grant = [round = challengeAllInfo, tier = tierIndex, way] {
        // Works on copies of the round and index, not on this row, which may be gone by then. The
        // claim is tried anew, as the state may have changed during the ad.
        if (!round || !round->TryClaimTierReward(tier)) return;
        if (const Ref<UIChallenge> board = Lauch::UI->GetUIForm<UIChallenge>()) board->RefreshAllFromChild();
        if (way != ChallengeGetRewardType::RMB) UIGetReward::Open(round->GetTierRewardID(tier));
    };
    way == ChallengeGetRewardType::WatchAD ? Lauch::Advertising->ShowRewardAD(grant) : grant();
}

}  // namespace game
