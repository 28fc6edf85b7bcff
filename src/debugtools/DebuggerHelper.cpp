/*
 * Fills the debug menu with pairs of a caption and an action. Small factories such as Open, Grant
 * and With return closures, so building the table runs none of the cheats. Each action looks up
 * the world, the player's data or a manager when it is chosen, and therefore acts on what is
 * current then. Actions on features that may be absent go through With, which skips them quietly.
 */
#include "debugtools/DebuggerHelper.h"

#include "characters/agent/RealEstateAgentEntity.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/common/GameEvents.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "game/shell/procedures/MapProcedures.h"
#include "progression/buffs/DataBuff.h"
#include "progression/challenge/ChallengeAllInfo.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/delivery/DeliveryManager.h"
#include "progression/guide/GuideDirection.h"
#include "progression/missions/SpecialMissionManager.h"
#include "progression/rank/PlayerRankInfo.h"
#include "progression/rank/RankChallengeInfo.h"
#include "progression/rank/RankChallengeManager.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuideSpecialOrder.h"
#include "ui/guide/UIRectHole.h"
#include "ui/hud/UIMain.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/model/StationKinds.h"
#include "world/pickups/AdRewardEntity.h"

namespace game {
namespace {

using Action = std::function<void()>;

// Shared by both score entries, whose captions say +10: change them together.
constexpr int Points = 10;

// Needs a current world. Call it inside an action instead of keeping the reference, since the
// world can change between two clicks.
WorldInfo& World() {
    return *Lauch::World->WorldInfo;
}

// Keeps the pointer and not a copy of the text, so the name must outlive the action, as a string
// literal does.
Action Open(const char* formName) {
    return [formName] { Lauch::UI->OpenUIForm(formName); };
}

Action Grant(GoodType type) {
    return [type] { Lauch::PlayerData->AddGoodCount(type, 100); };
}

Action ShowPickup(AdRewardType type) {
    return [type] {
        // Capturing by reference is enough here, as the search ends before the action returns. If
        // no pickup matches, nothing happens.
        const auto isOfType = [&](const AdRewardEntity& each) { return each.BindComponent->AdRewardType == type; };
        if (const Ref pickup = Lauch::Entity->GetEntity<AdRewardEntity>(isOfType)) pickup->GM_ShowReward();
    };
}

Action Ride(bool isDuck) {
    return [isDuck] {
        Lauch::Buff->AddBuffTime(BuffType::Speed, 10);
        // Both flags are written each time, so going from one ride to the other also clears the
        // first.
        Lauch::Buff->IsRideDuck->SetValue(isDuck);
        Lauch::Buff->IsRideCar->SetValue(!isDuck);
    };
}

// Does nothing when the tuning has switched that feature off.
template <class Manager, class Use>
Action With(Ref<Manager> DataWorld::*feature, Use use) {
    // The pointer to member names the slot in DataWorld and not the manager in it, so the manager
    // is looked up at the click. std::invoke lets the table pass free functions and the manager's
    // own methods alike.
    return [=] {
        if (const Ref manager = (*Lauch::World).*feature) std::invoke(use, *manager);
    };
}

// Only fires the event for the label, two units above the player; no gold is added here.
void ShowGoldLabel(const DebuggerHelper* menu) {
    Lauch::Event->Fire(
        menu, ShowUIGetGoldEventArg::Create(WorldEntity::Current()->PlayerNode()->Position() + 2.f * Axis::Up, 100));
}

// Finishes the game's event steps first and then unlocks the stations, kind by kind. Kinds whose
// DebugUnlockOrder is 0 or less take no part: orders 2, 0 and 1 give 1, then 2.
void UnlockEverything() {
    for (GameEventInfo* step : World().AllGameEventList) step->CurrentPrgress->SetValue(GameEventProgress::Finish);
    std::vector<const StationKind*> kinds;
    for (const StationKind& kind : StationKinds()) {
        if (kind.DebugUnlockOrder > 0) kinds.push_back(&kind);
    }
    // Kinds with equal orders may come out either way round, so give them different numbers if
    // their sequence matters.
    std::ranges::sort(kinds, {}, &StationKind::DebugUnlockOrder);
    for (const StationKind* kind : kinds) {
        for (BaseModuleTaskConfig* station : World().Stations()) {
            if (station->ModuleType() == kind->ModuleType) station->GMUnlockAll();
        }
    }
}

void ToPreviousWorld() {
    // World 1 is the lowest, so there the entry does nothing.
    if (World().WorldID > 1) ProcedureWorldTransition::RequestWorld(World().WorldID - 1);
}

void ToNextWorld() {
    const int next = World().WorldID + 1;
    // The world is added before it is requested. With a maximum of 3, going on from world 3 adds
    // world 4 first, while going from 2 to 3 adds nothing.
    if (Lauch::World->MaxWorldID->Value() < next) Lauch::World->AddNewWorld();
    ProcedureWorldTransition::RequestWorld(next);
}

void CompleteMissionTask(SpecialMissionManager& missions) {
    // Passes the manager's own mission type, so the step counts for whichever mission is set.
    missions.TryAddCompleteCount(missions.MissionType->Value());
}

void ScoreChallenge(ChallengeManager& challenge) {
    if (challenge.ChallengeAllInfo) challenge.ChallengeAllInfo->DebugAddIntegral(Points);
}

void ScoreRank(RankChallengeManager& rank) {
    // The unlock state is brought up to date first, but what decides is whether there is a round
    // with an entry for the player.
    if (!rank.IsUnlock) rank.RefreshUnlockState();
    const Ref round = rank.RankChallengeInfo;
    if (!round || !round->ClientPlayerRankInfo) return;
    BindableIntSave& score = *round->ClientPlayerRankInfo->RankIntegralInfo;
    score.SetValue(score.Value() + Points);
    // Ranks are assigned after the score has changed, or they would still reflect the old score.
    round->SortAndAssignRanks();
}

void ReportRankUnlock(const RankChallengeManager& rank) {
    Log::Warning("RankChallengeManager.IsUnlock:{0}", rank.IsUnlock);
}

void UncoverLevel(const DebuggerHelper* menu) {
    const Ref hud = Lauch::UI->GetUIForm<UIMain>();
    // The hole is cut around a part of the main form, so without that form there is nothing to
    // show.
    if (hud) Lauch::Event->Fire(menu, ShowGuideHoleEventArg::Create(hud->BindComponent->levelRect));
}

}  // namespace

void DebuggerHelper::InitDebugInfo() {
    const std::pair<const char*, Action> entries[] = {
        {"增加金币", [] { World().GoldData->AddCount(9999); }},
        {"测试文字", [this] { ShowGoldLabel(this); }},
        {"广告速度", ShowPickup(AdRewardType::Speed)},
        {"广告金币", ShowPickup(AdRewardType::Money)},
        {"广告容量", ShowPickup(AdRewardType::Capacity)},
        {"增加钻石", Grant(GoodType::Diamond)},
        {"增加装扮币", Grant(GoodType::DressCoin)},
        {"一键全满级", UnlockEverything},
        {"提升等级", [] { World().LevelInfo->Upgrade(); }},
        {"显示/隐藏所有UI", [this] { ToggleForms(); }},
        {"切换到3DMap", ProcedureWorldTransition::RequestMap},
        {"显示UIDiamondGuide", Open("UIDiamondGuide")},
        {"显示UIRest", Open("UIRest")},
        {"显示UIDress", Open("UIDress")},
        {"添加平衡车Buff(10秒)", Ride(false)},
        {"添加喷气机Buff(10秒)", Ride(true)},
        {"上一个世界", ToPreviousWorld},
        {"下一个世界", ToNextWorld},
        {"完成特殊任务", With(&DataWorld::SpecialMissionManager, CompleteMissionTask)},
        {"+10披萨挑战积分", With(&DataWorld::ChallengeManager, ScoreChallenge)},
        {"+10排行榜积分", With(&DataWorld::RankChallengeManager, ScoreRank)},
        {"披萨挑战UI", Open("UIChallenge")},
        {"排行挑战UI", Open("UIRankChallenge")},
        {"配送UI", Open("UIDelivery")},
        {"特殊任务UI", Open("UISpecialMission")},
        {"启动配送挑战", With(&DataWorld::DeliveryManager, &DeliveryManager::DebugStartDelivery)},
        {"启动披萨挑战", With(&DataWorld::ChallengeManager, &ChallengeManager::DebugStartChallenge)},
        {"启动排行挑战", With(&DataWorld::RankChallengeManager, &RankChallengeManager::StartRankChallenge)},
        {"启动特殊任务", With(&DataWorld::SpecialMissionManager, &SpecialMissionManager::DebugUnlock)},
        {"检测解锁", With(&DataWorld::RankChallengeManager, ReportRankUnlock)},
        {"遮罩测试", [this] { UncoverLevel(this); }},
    };
    // Cleared first, so that a second call replaces the entries instead of doubling them.
    m_debugInfos.clear();
    for (const auto& [caption, action] : entries) m_debugInfos.push_back(DebugInfo::Create(caption, action));
}

void DebuggerHelper::ToggleForms() {
    // Looked up on first use and kept, and searched for again only if the reference is empty.
    if (!uiObject) uiObject = Engine::Current().Scene().Find("UI Form Instances");
    // Follows its own flag and not the object's state. The flag starts as true, so the first click
    // hides the forms.
    uiObject->SetActive(isShow = !isShow);
}

void DebuggerHelper::TestDirection() {
    // The agent is shown first because the dialog's data is built from it.
    Lauch::UI->OpenUIForm<UIGuideSpecialOrder>(
        GuideUnlockAreaData::Create(*RealEstateAgentEntity::Show(), "TestTitle", "TestContent", "OK"));
}

}  // namespace game
