#include <map>

#include "content/ShippedTables.h"
#include "engine/animation/Spline.h"
#include "engine/content/ContentLibrary.h"
#include "engine/navigation/Navigation.h"
#include "game/common/RandomPointComponent.h"
#include "world/StationViews.h"
#include "world/model/LevelInfo.h"
#include "world/scene/AreaShowComponent.h"
#include "world/scene/StationBinds.h"
#include "world/scene/TriggerComponent.h"
#include "world/scene/WorldBinds.h"

namespace game {
namespace {

using enum ModuleType;

class WorldScene : public ShippedTables, public testing::WithParamInterface<int> {
protected:
    WorldScene() {
        StationViews::ForEach([this]<class View> {
            using Bind = typename View::Binding;
            if constexpr (std::is_base_of_v<BaseUnlockModuleBind, Bind>) Collect<Bind>(View::Record::Type);
        });
    }

    template <class Bind>
    void Collect(ModuleType kind) {
        for (const Ref<Bind>& bind : m_World.GetComponentsInChildren<Bind>()) {
            EXPECT_TRUE(m_Stations.emplace(std::pair(kind, bind->ID), bind).second) << bind->Node().Path();
        }
    }

    // The areas that are sure to be open when a station's pad appears.
    int AreasBefore(std::pair<ModuleType, int> station) const {
        auto step = std::ranges::find_if(m_Steps, [&](const GameEventConfigInfo& row) {
            return row.GameEventType == GameEventType::Unlock && std::pair(row.ModuleType, row.UserData) == station;
        });
        int areas = 0;
        while (step != m_Steps.end()) {
            step = std::ranges::find(m_Steps, step->UnlockGameEventID, &GameEventConfigInfo::ID);
            areas += step != m_Steps.end() && step->GameEventType == GameEventType::Unlock && step->ModuleType == Area;
        }
        return areas;
    }

    void ExpectWayTo(const SceneObject& place, float reach = 0.3f) {
        std::vector<Vec3> corners;
        const Vec3 goal = place.Position() * Vec3(1, 0, 1);
        SystemOf<Navigation>().FindPath(m_Bind.ClientSpawnManage->Position(), goal, {}, corners);
        EXPECT_TRUE(!corners.empty() && glm::distance(corners.back(), goal) <= reach) << place.Path();
    }

    void ExpectWayTo(const RandomPointComponent& places) {
        for (int i = 0; i < places.Count(); ++i) ExpectWayTo(places[i]);
    }

    void ExpectUsable(BaseUnlockModuleBind& station) {
        if (auto* levelled = dynamic_cast<BaseLevelModuleBind*>(&station)) ExpectWayTo(levelled->LevelUIBind->Node());
        for (const auto& pile : station.Node().GetComponentsInChildren<MoneyKuangBind>()) ExpectWayTo(pile->Node());
        if (auto* table = dynamic_cast<DiningTableBind*>(&station)) {
            for (const Ref<SceneObject>& seat : table->SeatList) ExpectWayTo(*seat);
            return ExpectWayTo(table->PutItemTouch->Node(), 1.5f);
        }
        for (const auto& touch : station.Node().GetComponentsInChildren<TriggerComponent>()) ExpectWayTo(touch->Node());
        if (auto* desk = dynamic_cast<CashierDeskBind*>(&station)) ExpectWayTo(*desk->LineupHire);
        if (auto* shelves = dynamic_cast<PickUpRoomBind*>(&station)) ExpectWayTo(*shelves->LineupHire);
        if (auto* washroom = dynamic_cast<ToiletRoomBind*>(&station)) ExpectWayTo(*washroom->LineupHire);
        if (auto* staffRoom = dynamic_cast<HRRoomBind*>(&station)) ExpectWayTo(*staffRoom->HireSpawn);
    }

    SceneObject& m_World = Instantiate(m_Engine.Content().Prototype(Format("scenes/world{0}", GetParam())));
    WorldBind& m_Bind = *m_World.GetComponent<WorldBind>();
    // Every world from the second builds the same stations from the same rows, each in a scene of its own.
    const int m_TableWorld = TableWorldOf(GetParam());
    const std::vector<GameEventConfigInfo> m_Steps = RowsOf<GameEventConfigInfo>(m_TableWorld);
    std::map<std::pair<ModuleType, int>, Ref<BaseUnlockModuleBind>> m_Stations;
};

TEST_P(WorldScene, HoldsTheStationsOfItsTable) {
    const auto rows = RowsOf<UnlockModuleConfigInfo>(m_TableWorld);
    EXPECT_EQ(m_Stations.size(), rows.size());
    for (const UnlockModuleConfigInfo& row : rows) {
        EXPECT_TRUE(m_Stations.contains({row.ModuleType, row.ModuleID})) << NameOf(row.ModuleType) << row.ModuleID;
    }
    EXPECT_EQ(std::ssize(m_World.GetComponentsInChildren<TrashCanBind>(Search::All)), m_TableWorld + 1);
    EXPECT_GE(m_Bind.CarPath->Length(), 48) << "nine cars queue on it";
}

TEST_P(WorldScene, EverythingCanBeWalkedToAtEveryStage) {
    const auto areas = std::ranges::count_if(m_Stations, [](const auto& entry) { return entry.first.first == Area; });
    for (int open = 0; open <= areas; ++open) {
        SCOPED_TRACE(Format("with {0} areas", open));
        m_World.GetComponentInChildren<AreaShowComponent>()->ShowLevel(open);
        SystemOf<Navigation>().ScanNow();
        for (const auto& [key, station] : m_Stations) {
            if (AreasBefore(key) != open) continue;
            ExpectWayTo(station->UnlockUIBind->Node());
            station->Unlock->SetActive(true);
        }

        if (open > 1) m_Bind.Decorate_Level5Show->SetActive(true);
        if (open > 4) m_Bind.Decorate_Level10Show->SetActive(true);
        SystemOf<Navigation>().ScanNow();
        for (const auto& [key, station] : m_Stations) {
            if (AreasBefore(key) <= open) ExpectUsable(*station);
        }
        for (const auto& can : m_World.GetComponentsInChildren<TrashCanBind>()) ExpectWayTo(can->GetItemTouch->Node());
        for (const auto& pickup : m_World.GetComponentsInChildren<AdSpawnPointBind>()) {
            if (pickup->ID <= open) ExpectWayTo(pickup->Node());
        }
        ExpectWayTo(*m_Bind.CustomSpawn);
        ExpectWayTo(*m_Bind.CustomerLeave);
        ExpectWayTo(*m_Bind.WaiteGetSpecialPlace);
        ExpectWayTo(*m_Bind.RealEstateAgentSpawn);
        ExpectWayTo(*m_Bind.ClientSpawnUnmanage);
        ExpectWayTo(m_Bind.InitMoney->Node());
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldScene, testing::Range(1, ShippedWorldTemplates + 1));

}  // namespace
}  // namespace game
