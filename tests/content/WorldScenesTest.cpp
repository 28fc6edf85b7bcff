#include <map>

#include "content/ShippedTables.h"
#include "engine/animation/Spline.h"
#include "engine/content/ContentLibrary.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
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

    bool IsInASolid(const Vec3& place) {
        constexpr float Rounding = 0.01f;
        return std::ranges::any_of(m_World.GetComponentsInChildren<BoxCollider>(), [&](const Ref<BoxCollider>& box) {
            const Footprint shape = box->WorldFootprint();
            return !box->IsTrigger && shape.Top > CharacterController::StepHeight &&
                   shape.DistanceTo(OnFloor(place)) < m_Body.Radius - Rounding;
        });
    }

    // Whoever stands anywhere on the pad when the station appears is put on clear floor close by.
    void BuildUnderItsBuyer(BaseUnlockModuleBind& station) {
        constexpr float OnThePad = 0.95f, CloseBy = 2;
        const Vec3 pad = station.UnlockUIBind->Node().Position() * Vec3(1, 0, 1);
        std::vector<Vec3> standing;
        for (const float x : {-OnThePad, 0.f, OnThePad}) {
            for (const float z : {-OnThePad, 0.f, OnThePad}) {
                if (!IsInASolid(pad + Vec3(x, 0, z))) standing.push_back(pad + Vec3(x, 0, z));
            }
        }
        station.Unlock->SetActive(true);
        for (const Vec3& place : standing) {
            m_Buyer.SetPosition(place);
            const Vec3 put = m_Body.ClearPlace();
            EXPECT_TRUE(!IsInASolid(put) && glm::distance(put, place) < CloseBy)
                << station.Node().Path() << " from " << place.x << ", " << place.z;
        }
    }

    SceneObject& m_World = Instantiate(m_Engine.Content().Prototype(Format("scenes/world{0}", GetParam())));
    WorldBind& m_Bind = *m_World.GetComponent<WorldBind>();
    // Every world from the second builds the same stations from the same rows, each in a scene of its own.
    const int m_TableWorld = TableWorldOf(GetParam());
    const std::vector<GameEventConfigInfo> m_Steps = RowsOf<GameEventConfigInfo>(m_TableWorld);
    std::map<std::pair<ModuleType, int>, Ref<BaseUnlockModuleBind>> m_Stations;
    SceneObject& m_Buyer = Spawn("components: {CharacterController: {Radius: 0.5, Height: 1, Center: [0, 0.5, 0]}}");
    CharacterController& m_Body = *m_Buyer.GetComponent<CharacterController>();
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

TEST_P(WorldScene, EverythingCanBeWalkedToAtEveryStageAndBuiltOverItsBuyer) {
    const auto areas = std::ranges::count_if(m_Stations, [](const auto& entry) { return entry.first.first == Area; });
    for (int open = 0; open <= areas; ++open) {
        SCOPED_TRACE(Format("with {0} areas", open));
        m_World.GetComponentInChildren<AreaShowComponent>()->ShowLevel(open);
        SystemOf<Navigation>().ScanNow();
        for (const auto& [key, station] : m_Stations) {
            if (AreasBefore(key) != open) continue;
            ExpectWayTo(station->UnlockUIBind->Node());
            BuildUnderItsBuyer(*station);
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
        EXPECT_FALSE(IsInASolid(m_Bind.ClientSpawnManage->Position())) << "the player is put back there when stuck";
        ExpectWayTo(m_Bind.InitMoney->Node());
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldScene, testing::Range(1, ShippedWorldTemplates + 1));

}  // namespace
}  // namespace game
