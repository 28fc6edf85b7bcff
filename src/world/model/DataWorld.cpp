/*
 * Loads the saved progress across worlds, builds a record for each reached world and passes game
 * events on to the managers that score them. Load runs in a fixed order: MaxWorldID is read and
 * brought into range, the worlds are built from it, then the managers, then the subscriptions.
 * MaxWorldID is the shared bound: GetWorldInfo answers nothing above it, and AddNewWorld raises
 * it. EnterWorld picks the WorldInfo that OnUpdate then drives.
 */
#include "world/model/DataWorld.h"

#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "game/shell/map/WorldMapEntity.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/delivery/DeliveryManager.h"
#include "progression/missions/SpecialMissionManager.h"
#include "progression/rank/RankChallengeManager.h"
#include "progression/store/TimeFreeInfo.h"
#include "tarnikhost/datanode/DataNodeComponent.h"

namespace game {

void DataWorld::Init() {
    Log::Info("Init DataWorld");
}

void DataWorld::Load() {
    Log::Info("Load DataWorld");
    IsLoaded = true;
    MaxWorldID = BindableIntSave::Create("Velloway_MaxWorldID", 1);
    // Must come before CurrentWorldID and BuildWorlds, which both start from this value.
    KeepMaxWorldOnTheMap();
    CurrentWorldID = BindableProperty<int>::Create(MaxWorldID->Value());
    TimeFreeInfo = game::TimeFreeInfo::Create("TimeFreeInfo", nullptr);
    ShowUIRestTotalTimes = BindableIntSave::Create("ShowUIRestTotalTimes", 0);
    ShowUIRestTimes = 0;
    IsDoubleCapacity = BindableBoolSave::Create("IsDoubleCapacity", false);
    IsDoubleSpeed = BindableBoolSave::Create("IsDoubleSpeed", false);
    IsDoubleReward = BindableBoolSave::Create("IsDoubleReward", false);
    IsDoubleOfflineReward = BindableBoolSave::Create("IsDoubleOfflineReward", false);
    BuildWorlds();
    CreateManagers();

    // Last, so the handlers meet managers that already exist; their null checks would drop points
    // that came earlier.
    Subscribe({this, &DataWorld::OnRankChallengeAddIntegral});
    Subscribe({this, &DataWorld::OnChallengeAddIntegral});
    Subscribe<ShowWatchADSuccessEventArg>(this, &DataWorld::OnShowWatchADSuccess);
    Subscribe({this, &DataWorld::OnSpecialMissionTaskCompleted});
}

// A save from a build with more worlds, or an edited one, must not make records for worlds that the map cannot show.
void DataWorld::KeepMaxWorldOnTheMap() {
    // Without a map there is no upper bound, so a high save stays as it is. With stages for worlds
    // 1 to 3, a saved 5 becomes 3 and a saved 0 becomes 1.
    int worldCount = std::numeric_limits<int>::max();
    if (const Template& map = Lauch::App->WorldMap) {
        worldCount = 1;
        for (const Ref<WorldMapStage>& stage : map->GetComponentsInChildren<WorldMapStage>(Search::All)) {
            worldCount = std::max(worldCount, stage->WorldID);
        }
    }
    const int highest = MaxWorldID->Value();
    if (highest < 1) MaxWorldID->Replace(1, "is no world");
    if (highest > worldCount) MaxWorldID->Replace(worldCount, "is beyond the worlds on the map");
}

void DataWorld::BuildWorlds() {
    // The bound is read again on each turn, because the body may raise it. If TestOpenNextLevel is
    // 4 and the last world, 1, is at level 4 in a first test, MaxWorldID becomes 2 and the next
    // turn builds world 2.
    for (int id = 1; id <= MaxWorldID->Value(); ++id) {
        const game::WorldInfo& world = *game::WorldInfo::Create(id);
        // If several worlds are open, the highest id wins, as it is set last.
        if (world.IsOpen->Value()) CurrentWorldID->SetValueWithoutEvent(id);
        const bool opensEarly =
            Lauch::App->IsFirstTest && world.LevelInfo->Level->Value() >= Lauch::App->TestOpenNextLevel;
        if (id == MaxWorldID->Value() && opensEarly) MaxWorldID->SetValue(id + 1);
    }
    // Covers a save in which world 1 stands at that level but world 2 was not added.
    const int firstLevel = GetWorldInfo(1)->LevelInfo->Level->Value();
    if (firstLevel == LevelInfo::LevelThatOpensNextWorld && MaxWorldID->Value() <= 1) AddNewWorld();
}

// They read world 1, so they come after the worlds.
void DataWorld::CreateManagers() {
    const Tuning& tuning = *Lauch::App;
    if (tuning.IsOpenSpecialMission) SpecialMissionManager = game::SpecialMissionManager::Create(nullptr);
    if (tuning.IsOpenDelivery) DeliveryManager = game::DeliveryManager::Create(nullptr);
    if (tuning.IsOpenRankChallenge) RankChallengeManager = game::RankChallengeManager::Create(nullptr);
    if (tuning.IsOpenChallenge) ChallengeManager = game::ChallengeManager::Create(nullptr);
}

Ref<WorldInfo> DataWorld::GetWorldInfo(int worldID) const {
    // RiseOneLevel takes this null as the sign that the next world is still to be added.
    if (worldID > MaxWorldID->Value()) return nullptr;
    return Lauch::DataNode->GetData<game::WorldInfo>(Format(ConstClassValue::WorldStr, worldID));
}

void DataWorld::EnterWorld(int worldID) {
    CurrentWorldID->SetValue(worldID);
    // worldID must be one that was reached: for a higher one this is null, and the next line needs
    // a record.
    WorldInfo = GetWorldInfo(worldID);
    WorldInfo->SetIsOffline(false);
}

void DataWorld::AddNewWorld() {
    // Raised first, as the new record takes its id from it: 1 becomes 2, and world 2 is created.
    MaxWorldID->SetValue(MaxWorldID->Value() + 1);
    game::WorldInfo::Create(MaxWorldID->Value());
}

void DataWorld::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (WorldInfo) WorldInfo->OnUpdate(elapseSeconds, realElapseSeconds);
}

void DataWorld::OnRankChallengeAddIntegral(const RankChallengeAddIntegralEventArg& e) {
    if (!RankChallengeManager) return;
    switch (e.Source) {
        case RankChallengeIntegralSource::SellPackage: return RankChallengeManager->AddIntegralForSellPackage();
        case RankChallengeIntegralSource::DisturbingCustomer:
            return RankChallengeManager->AddIntegralForDisturbingCustomer();
        case RankChallengeIntegralSource::SpecialOrder: return RankChallengeManager->AddIntegralForSpecialOrder();
    }
}

void DataWorld::OnChallengeAddIntegral(const ChallengeAddIntegralEventArg& e) {
    ScoreChallenge(e.Source);
}

void DataWorld::ScoreChallenge(ChallengeIntegralSource source) {
    if (!ChallengeManager) return;
    switch (source) {
        case ChallengeIntegralSource::BuildOrUp: return ChallengeManager->AddIntegralForBuildOrUp();
        case ChallengeIntegralSource::WatchAD: return ChallengeManager->AddIntegralForWatchAD();
        case ChallengeIntegralSource::CompleteSpecialMission:
            return ChallengeManager->AddIntegralForCompleteSpecialMission();
    }
}

void DataWorld::OnSpecialMissionTaskCompleted(const SpecialMissionTaskCompletedEventArg& e) {
    if (SpecialMissionManager) SpecialMissionManager->TryAddCompleteCount(e.MissionType);
}

}  // namespace game
