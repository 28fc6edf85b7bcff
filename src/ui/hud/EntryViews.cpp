/*
 * Shows, hides and fills the HUD's feature buttons from the state of the managers behind them. The
 * map button reacts to level changes, the mission view takes its contents from an event but checks
 * its visibility every update, and the round views poll. A poll calls RefreshState on the round
 * before reading it, so a round that closes there disappears in the same update.
 */
#include "ui/hud/EntryViews.h"

#include "engine/prefs/Preferences.h"
#include "engine/scene/Engine.h"
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/delivery/DeliveryManager.h"
#include "progression/missions/SpecialMissionManager.h"
#include "progression/rank/RankChallengeManager.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "ui/widgets/TimeLeft.h"
#include "world/model/DataWorld.h"
#include "world/model/LevelInfo.h"

namespace game {
namespace {

bool HasSecondWorldWallet() {
    // The key's presence, not its value, stands for a visit to the second world, so an empty
    // wallet counts too.
    return SystemOf<Preferences>().HasKey("Good_Gold_2_Gold");
}

}  // namespace

void UIMainMapChild::OnShow(const UserData& userData) {
    EntityChildViewUIBindBehaviour::OnShow(userData);
    BindableIntSave& level = *Lauch::World->WorldInfo->LevelInfo->Level;
    Register(level, {this, &UIMainMapChild::OnLevelChanged});
    if (level.Value() >= LevelInfo::LevelThatOpensNextWorld && !HasSecondWorldWallet()) {
        BindComponent->animationScale->Play();
    } else {
        BindComponent->animationScale->Stop();
    }
}

void UIMainMapChild::OnLevelChanged(const int& level) {
    if (level < LevelInfo::LevelThatOpensNextWorld || Lauch::World->CurrentWorldID->Value() != 1) return;
    ClipPlayer& pulse = *BindComponent->animationScale;
    // A further level gained leaves a running pulse alone instead of starting it over.
    if (!HasSecondWorldWallet() && !pulse.IsPlaying()) pulse.Play();
}

void UIMainSpecialMission::OnShow(const UserData& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    Subscribe<SpecialMissionDataChangedEventArg>(this, &UIMainSpecialMission::RefreshMissionInfo);
    RefreshVisibility();
    RefreshMissionInfo();
}

void UIMainSpecialMission::OnUpdate(float, float) {
    // The subscription only refreshes the contents, so a manager that appears or unlocks later is
    // noticed through this check.
    RefreshVisibility();
}

void UIMainSpecialMission::RefreshVisibility() {
    const Ref<SpecialMissionManager> missions = Lauch::World->SpecialMissionManager;
    Root->SetActive(missions && missions->IsUnlock->Value());
}

void UIMainSpecialMission::RefreshMissionInfo() {
    const Ref<SpecialMissionManager> missions = Lauch::World->SpecialMissionManager;
    if (!missions) return;
    const UIMainSpecialMissionBind& bind = *BindComponent;
    const int done = missions->CurrentCompleteCount->Value();
    const int needed = missions->AllCompleteCount->Value();
    SceneNodeExtension::SetImage(*bind.icon, ConstClassValue::GetSpecialMissionIcon(missions->MissionType->Value()));
    if (bind.redPoint) bind.redPoint->SetActive(missions->CanGetReward());
    // 3 of 12 gives 0.25 and the text 3/12. A mission that needs nothing shows an empty bar
    // instead of dividing by zero.
    if (bind.Progress) bind.Progress->SetValue(needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 0);
    if (bind.lb_progress) bind.lb_progress->SetText(Format("{0}/{1}", done, needed));
}

void RoundPointsView::ShowPoints(std::optional<int> points) {
    if (!Root) return;
    // Zero points still show the button, with a 0; only a missing value hides it. The label is
    // searched for when points are first shown and kept once found.
    Root->SetActive(points.has_value());
    if (!points) return;
    if (!integralLabel) integralLabel = Root->GetComponentInChildren<CustomLabel>(Search::All);
    if (integralLabel) integralLabel->SetText(ToText(*points));
}

void UIMainRankChallenge::OnUpdate(float, float) {
    if (mgr && mgr->RankChallengeInfo) mgr->RankChallengeInfo->RefreshState();
    ForceRefresh();
}

void UIMainRankChallenge::ForceRefresh() {
    // The manager is fetched on every refresh, so a replaced one is picked up at the next update.
    // UIMainChallenge and UIMainDelivery keep the one found in OnShow.
    mgr = Lauch::World->RankChallengeManager;
    const Ref<RankChallengeInfo> round = mgr && mgr->IsUnlock ? mgr->RankChallengeInfo : nullptr;
    if (!round || round->State == RankChallengeState::Closed) return ShowPoints(std::nullopt);
    ShowPoints(round->ClientPlayerRankInfo->RankIntegralInfo->Value());
}

void UIMainChallenge::OnShow(const UserData&) {
    mgr = Lauch::World->ChallengeManager;
    Refresh();
}

void UIMainChallenge::OnUpdate(float, float) {
    if (mgr && mgr->ChallengeAllInfo) mgr->ChallengeAllInfo->RefreshState();
    Refresh();
}

void UIMainChallenge::Refresh() {
    const Ref<ChallengeAllInfo> round = mgr && mgr->IsUnlock ? mgr->ChallengeAllInfo : nullptr;
    if (!round || round->State == RankChallengeState::Closed) return ShowPoints(std::nullopt);
    ShowPoints(round->PoolIntegral());
}

void UIMainDelivery::OnShow(const UserData& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    mgr = Lauch::World->DeliveryManager;
    RefreshButton();
}

void UIMainDelivery::OnUpdate(float, float) {
    if (!mgr) return;
    if (mgr->DeliveryAllInfo) mgr->DeliveryAllInfo->RefreshState();
    RefreshButton();
    // IsOpen is read after RefreshState, so a round that has just closed gets no countdown. With a
    // DeliveryDuration of 3600 seconds, a round begun 600 seconds ago has 3000 left; UTC keeps a
    // change of time zone from shifting that.
    if (!IsOpen()) return;
    const Ticks length = FromSeconds(Lauch::App->DeliveryDuration);
    BindComponent->lb_leftTime->SetText(RoundLeftText(mgr->StartTime->Value() + length - Clock::UtcNow(), length));
}

bool UIMainDelivery::IsOpen() const {
    return mgr && mgr->IsOpenInfo->Value();
}

void UIMainDelivery::RefreshButton() {
    if (BindComponent->DeliveryButton) BindComponent->DeliveryButton->SetActive(IsOpen());
}

}  // namespace game
