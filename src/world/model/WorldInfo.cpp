#include "world/model/WorldInfo.h"

#include <unordered_set>

#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "progression/guests/DisturbingCustomerManager.h"
#include "progression/orders/SpecialOrderManager.h"
#include "progression/pass/LevelRewardManager.h"
#include "progression/robots/ClearBotManager.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "world/model/MissionData.h"
#include "world/model/StationKinds.h"
#include "world/model/WorldOfflineManager.h"

namespace game {
namespace {

namespace Names = ConstClassValue;

template <class Row>
std::vector<Ref<Row>> RowsOf(int worldID) {
    return Lauch::DataTable->GetDataTable<Row>()->GetDataRows(
        [&](const Row& row) { return row.WorldID == TableWorldOf(worldID); });
}

template <class T, class Test>
Ref<T> FirstIn(const std::vector<Ref<T>>& records, Test test) {
    const auto found = std::ranges::find_if(records, [&](const Ref<T>& record) { return test(*record); });
    return found == records.end() ? nullptr : *found;
}

}  // namespace

WorldInfo* WorldInfo::Create(int worldID, IDataNode* parentNode) {
    auto* world = DataNodeVariable::Create<WorldInfo>(Format(Names::WorldStr, worldID), parentNode);
    world->WorldID = worldID;
    world->Init();
    return world;
}

void WorldInfo::Init() {
    IDataNode* node = SelfDataNode();
    LevelInfo = game::LevelInfo::Create(WorldID, node);
    MissionData = DataNodeVariable::Create<game::MissionData>(Format(Names::MissionStr, 0), node);
    GoldData = GoodInfo::Create(Format(Names::GoldStr, WorldID), GoodType::Gold, 0, node);
    LevelRewardManager = game::LevelRewardManager::Create(WorldID, GoldData, LevelInfo, node);
    WorldOfflineManager = game::WorldOfflineManager::Create(node, *LevelInfo);
    DisturbingCustomerManager = game::DisturbingCustomerManager::Create(node, LevelInfo);
    SpecialOrderManager = game::SpecialOrderManager::Create(node, LevelInfo);
    ClearBotManager = game::ClearBotManager::Create(node);
    IsOpen = BindableBoolSave::Create(Names::IsOpen, WorldID == 1, node);

    for (UnlockModuleConfigInfo* row : RowsOf<UnlockModuleConfigInfo>(WorldID)) AddStation(*row);
    const int trashCans = WorldID > 1 ? 3 : 2;
    for (int id = 1; id <= trashCans; ++id) TrashCanInfo::Create(id, node);
    InitGameEvent();
}

void WorldInfo::AddStation(UnlockModuleConfigInfo& row) {
    const StationKind* kind = FindStationKind(row.ModuleType);
    if (!kind || !kind->CreateRecord) return Log::Error("moduleType:{0} is not deal", row.ModuleType);
    BaseModuleTaskConfig* station = kind->CreateRecord(*kind, row, *this);
    // A second row for a single station has just replaced the first one's record.
    std::erase(m_Stations, nullptr);
    m_Stations.push_back(station);
}

void WorldInfo::InitGameEvent() {
    for (GameEventConfigInfo* row : RowsOf<GameEventConfigInfo>(WorldID)) {
        GameEventInfo* step = GameEventInfo::Create(*row, SelfDataNode());
        AllGameEventDict[{row->GameEventType, row->ModuleType}].push_back(step);
        AllGameEventList.push_back(step);
    }
    FinishStepsThatTheSaveIsPast();
    GoBackToTheFirstStationNotBuilt();
}

// A step that was put into the line after a save was made, or moved in it, reads there as never begun, or as begun
// though the player has gone on past it: a step after it has begun or is done. Every step left unfinished before a
// begun one counts as done, without a word, so that such a save goes on at a step of its own and never shows two
// arrows, or one out of its place.
void WorldInfo::FinishStepsThatTheSaveIsPast() {
    std::unordered_set<int> settled;
    for (const GameEventInfo* step : AllGameEventList) {
        if (step->Progress() == GameEventProgress::Init) continue;
        for (Ref<GameEventInfo> before = GameEventById(step->configInfo->UnlockGameEventID);
             before && settled.insert(before->GameEventID).second;
             before = GameEventById(before->configInfo->UnlockGameEventID)) {
            if (!before->IsFinished()) before->CurrentPrgress->SetValue(GameEventProgress::Finish);
        }
    }
}

// Steps were moved in the line since older saves were made, so the walk-up above can count a station's step as done
// though the station was never built: the desk of a save made after the first table, when the table came first, or the
// second table of one made while it was asked for, when the rounds of oven and counter that now follow it came before.
// The earliest such step begins again and every step after it waits for it, so that the line asks for the station and
// then goes on; what the player has already done after it passes again at once. A step that only teaches, serving
// above all, may stay counted as done: no later step waits on anything that it leaves behind.
void WorldInfo::GoBackToTheFirstStationNotBuilt() {
    const auto isNotBuilt = [this](const GameEventInfo& step) {
        const GameEventConfigInfo& row = *step.configInfo;
        if (row.GameEventType != GameEventType::Unlock || !step.IsFinished()) return false;
        const Ref<BaseModuleTaskConfig> station = Station(row.ModuleType, row.UserData);
        return station && !station->IsUnlocked();
    };
    for (GameEventInfo* step : AllGameEventList) {
        if (!isNotBuilt(*step) || FindBefore(*step, isNotBuilt)) continue;
        step->CurrentPrgress->SetValue(GameEventProgress::Start);
        for (GameEventInfo* after : AllGameEventList) {
            if (FindBefore(*after, [&](const GameEventInfo& each) { return &each == step; }))
                after->CurrentPrgress->SetValue(GameEventProgress::Init);
        }
    }
}

Ref<GameEventInfo> WorldInfo::FindBefore(const GameEventInfo& step,
                                         const std::function<bool(const GameEventInfo&)>& test) const {
    // Bounded, so that a loop in the rows cannot hang the load.
    Ref<GameEventInfo> before = GameEventById(step.configInfo->UnlockGameEventID);
    for (size_t walked = 0; before && walked < AllGameEventList.size(); ++walked) {
        if (test(*before)) return before;
        before = GameEventById(before->configInfo->UnlockGameEventID);
    }
    return nullptr;
}

const WorldInfo::GameEventList& WorldInfo::GameEvents(GameEventType type, ModuleType station) const {
    static constinit const GameEventList none;
    const auto found = AllGameEventDict.find({type, station});
    return found == AllGameEventDict.end() ? none : found->second;
}

Ref<GameEventInfo> WorldInfo::FirstGameEvent(GameEventType type, ModuleType station) const {
    const GameEventList& steps = GameEvents(type, station);
    return steps.empty() ? nullptr : steps.front();
}

Ref<GameEventInfo> WorldInfo::GameEventFor(GameEventType type, ModuleType station, int moduleID) const {
    return FirstIn(GameEvents(type, station),
                   [&](const GameEventInfo& step) { return step.configInfo->UserData == moduleID; });
}

Ref<GameEventInfo> WorldInfo::GameEventById(int id) const {
    return FirstIn(AllGameEventList, [&](const GameEventInfo& step) { return step.GameEventID == id; });
}

Ref<BaseModuleTaskConfig> WorldInfo::Station(ModuleType type, int moduleID) const {
    return FirstIn(m_Stations, [&](const BaseModuleTaskConfig& each) {
        return each.ModuleType() == type && each.ModuleID == moduleID;
    });
}

double WorldInfo::GetFoodPrize() const {
    return Lauch::App->FoodInitMoney;
}

float WorldInfo::GetGoToiletProbability() const {
    const Ref step = FirstGameEvent(GameEventType::Unlock, ModuleType::Toilet);
    return step && step->IsFinished() ? Lauch::App->GoToiletProbability : 0;
}

int WorldInfo::GetAreaShowLevel() const {
    return static_cast<int>(std::ranges::count_if(AreaInfoList, [](const auto& area) { return area->IsUnlocked(); }));
}

void WorldInfo::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    WorldOfflineManager->OnUpdate();
    SpecialOrderManager->OnUpdate(elapseSeconds, realElapseSeconds);
}

void WorldInfo::Clear() {
    DataNodeVariable::Clear();
    *this = {};
}

}  // namespace game
