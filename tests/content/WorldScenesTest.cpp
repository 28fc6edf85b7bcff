#include <array>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "characters/robot/RobotEntityChild.h"
#include "content/ShippedTables.h"
#include "engine/animation/Spline.h"
#include "engine/canvas/RectTransform.h"
#include "engine/content/ContentLibrary.h"
#include "engine/model/MeshRenderer.h"
#include "engine/navigation/NavAreas.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FloorViewer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FollowRig.h"
#include "game/common/ConstClassValue.h"
#include "game/common/RandomPointComponent.h"
#include "game/shell/Lauch.h"
#include "game/shell/Tuning.h"
#include "world/StationViews.h"
#include "world/model/HireInfo.h"
#include "world/model/LevelInfo.h"
#include "world/money/MoneyKuangChild.h"
#include "world/scene/AreaShowComponent.h"
#include "world/scene/StationBinds.h"
#include "world/scene/TriggerComponent.h"
#include "world/scene/WorldBinds.h"

namespace game {
namespace {

using enum ModuleType;

class ReachableFloor;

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

    // Every area open and every station and ornament built.
    void BuildEverything() {
        m_World.GetComponentInChildren<AreaShowComponent>()->ShowLevel(
            std::ranges::count_if(m_Stations, [](const auto& entry) { return entry.first.first == Area; }));
        for (const auto& [key, station] : m_Stations) {
            station->Lock->SetActive(false);
            station->Unlock->SetActive(true);
        }
        m_Bind.Decorate_Level5Show->SetActive(true);
        m_Bind.Decorate_Level10Show->SetActive(true);
    }

    bool IsInASolid(const Vec3& place) {
        constexpr float Rounding = 0.01f;
        return std::ranges::any_of(m_World.GetComponentsInChildren<BoxCollider>(), [&](const Ref<BoxCollider>& box) {
            const Footprint shape = box->SolidFootprint();
            return !box->IsTrigger && shape.Top > CharacterController::StepHeight &&
                   shape.DistanceTo(OnFloor(place)) < m_Body.Radius - Rounding;
        });
    }

    // Whoever stands anywhere on the pad when the station appears is put on clear floor close by: from the middle of
    // the widest table, a table for four in the square of its chairs, that is half its width and a body's away.
    void BuildUnderItsBuyer(BaseUnlockModuleBind& station) {
        constexpr float OnThePad = 0.95f, CloseBy = 2.1f;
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
                << station.Node().Path() << " from " << place.x << ", " << place.z << " to " << put.x << ", " << put.z;
        }
    }

    // The way along the floor toward the game's camera, which physics is told as well, with how far a height is drawn
    // over the floor behind it.
    Vec2 ViewTheFloorAsTheGameDoes() {
        const Vec3 forward = m_Engine.Content().Prototype("scenes/start").Find("MainCamera")->Forward();
        Physics& physics = SystemOf<Physics>();
        physics.FloorPerHeight = FloorViewer::FloorPerHeight(forward);
        return physics.TowardViewer = FloorViewer::Facing(forward);
    }

    // What stops the player, at the height of its body.
    std::vector<Ref<BoxCollider>> BoxesAtTheBody() {
        std::vector<Ref<BoxCollider>> boxes;
        for (const Ref<BoxCollider>& box : m_World.GetComponentsInChildren<BoxCollider>()) {
            const Footprint shape = box->WorldFootprint();
            if (!box->IsTrigger && shape.Top > CharacterController::StepHeight && shape.Bottom < m_Body.Height)
                boxes.push_back(box);
        }
        return boxes;
    }

    std::vector<Footprint> SolidsAtTheBody() {
        std::vector<Footprint> solids;
        for (const Ref<BoxCollider>& box : BoxesAtTheBody()) solids.push_back(box->SolidFootprint());
        return solids;
    }

    ReachableFloor FloorOnFoot(const std::vector<Footprint>& solids);

    // The first room as a new player has it, or with everything built round it too, and the walkers' grid over it.
    void BuildTheFirstRoom(bool andEverything) {
        m_World.GetComponentInChildren<AreaShowComponent>()->ShowLevel(0);
        for (const auto& [key, station] : m_Stations) {
            if (AreasBefore(key) != 0) continue;
            station->Lock->SetActive(false);
            station->Unlock->SetActive(true);
        }
        if (andEverything) BuildEverything();
        SystemOf<Navigation>().ScanNow();
    }

    // The way that the walkers take from one place to another, on the floor, from the place itself: the path's corners
    // leave out where the walker stands, and the stretch from there to the first corner is walked too.
    std::vector<Vec3> WalkersWay(const Vec3& from, const Vec3& to) {
        std::vector<Vec3> way;
        SystemOf<Navigation>().FindPath(from * Vec3(1, 0, 1), to * Vec3(1, 0, 1), {}, way);
        if (!way.empty()) way.insert(way.begin(), from * Vec3(1, 0, 1));
        return way;
    }

    // Where the middle of the feet passes, a short step apart, on the walkers' way from a place to what stands at
    // another, from where the body no longer touches what it is `leaving` there, up to where it first touches `goal`.
    std::vector<Vec2> WayOnFoot(const Vec3& from, const Vec3& to, const BoxCollider& goal,
                                const BoxCollider* leaving = nullptr) {
        constexpr float Sample = 0.05f;
        const Physics& physics = SystemOf<Physics>();
        const std::vector<Vec3> corners = WalkersWay(from, to);
        std::vector<Vec2> feet;
        for (size_t i = 1; i < corners.size(); ++i) {
            const Vec2 a = OnFloor(corners[i - 1]), b = OnFloor(corners[i]);
            const float length = glm::distance(a, b);
            for (float at = 0; at < length; at += Sample) {
                const Vec2 place = a + (b - a) * (at / length);
                if (leaving && feet.empty() &&
                    physics.TouchDistance(*leaving, leaving->WorldFootprint(), place) < m_Body.Radius)
                    continue;
                feet.push_back(place);
                if (physics.TouchDistance(goal, goal.WorldFootprint(), place) < m_Body.Radius) return feet;
            }
        }
        if (!corners.empty()) feet.push_back(OnFloor(corners.back()));
        return feet;
    }

    // The walkers' ways from every station that makes the meal to the ground where the courier takes it, as the first
    // room is built or once everything is built round it, keep the body clear of every counter's ring that takes the
    // meal, and if asked, of the level pads and the robots' docks.
    void ExpectTheWaysToTheCourierPassClear(bool everything, bool ofPadsAndDocks) {
        const Physics& physics = SystemOf<Physics>();
        std::map<std::pair<ModuleType, int>, ProduceItemType> items;
        for (const UnlockModuleConfigInfo& row : RowsOf<UnlockModuleConfigInfo>(m_TableWorld))
            items[{row.ModuleType, row.ModuleID}] = row.ProduceItemType;
        SceneObject& handOver = Spawn("{}", m_Bind.WaiteGetSpecialPlace.Get());
        BoxCollider& taken = handOver.AddComponent<BoxCollider>();
        const BoxCollider& touch =
            *m_Engine.Content().Prototype("templates/characters/courier").Find("Touch")->GetComponent<BoxCollider>();
        taken.Center = touch.Center;
        taken.Size = touch.Size;
        taken.IsTrigger = true;
        BuildTheFirstRoom(everything);
        std::vector<const BoxCollider*> ovens, passed;
        for (const auto& [key, station] : m_Stations) {
            if (!everything && AreasBefore(key) != 0) continue;
            const auto* levelled = dynamic_cast<const BaseLevelModuleBind*>(station.Get());
            if (levelled && ofPadsAndDocks)
                passed.push_back(levelled->LevelUIBind->UI->GetComponent<BoxCollider>().Get());
            if (!base::HasAny(items[key], ProduceItemType::Pizza)) continue;
            if (const auto* produce = dynamic_cast<const ProduceBind*>(station.Get()))
                ovens.push_back(produce->PutItemTouch->Node().GetComponent<BoxCollider>().Get());
            if (const auto* desk = dynamic_cast<const CashierDeskBind*>(station.Get()))
                passed.push_back(desk->GetItemTouch->Node().GetComponent<BoxCollider>().Get());
        }
        for (const Ref<RobotEntityBind>& dock : m_World.GetComponentsInChildren<RobotEntityBind>()) {
            if (ofPadsAndDocks) passed.push_back(dock->Node().Find("Touch")->GetComponent<BoxCollider>().Get());
        }
        ASSERT_FALSE(ovens.empty());
        for (const BoxCollider* oven : ovens) {
            const std::vector<Vec2> way = WayOnFoot(oven->Node().Position(), handOver.Position(), taken, oven);
            ASSERT_FALSE(way.empty());
            EXPECT_LT(physics.TouchDistance(taken, taken.WorldFootprint(), way.back()), m_Body.Radius)
                << "from " << oven->Node().Path() << ": the courier is not reached";
            for (const BoxCollider* box : passed) {
                const auto by = std::ranges::find_if(way, [&](const Vec2& feet) {
                    return physics.TouchDistance(*box, box->WorldFootprint(), feet) < m_Body.Radius;
                });
                EXPECT_TRUE(by == way.end()) << "from " << oven->Node().Path() << " over " << box->Node().Path()
                                             << " at " << by->x << ", " << by->y;
            }
        }
    }

    void ExpectNoGapThatTheBodyWedgesIn();

    // The touches at which standing hands food to the cook: an oven's, a juicer's or a grill's, and the packing
    // table's.
    std::vector<const BoxCollider*> TakePoints() const {
        std::vector<const BoxCollider*> takes;
        for (const auto& [key, station] : m_Stations) {
            if (const auto* produce = dynamic_cast<const ProduceBind*>(station.Get()))
                takes.push_back(produce->PutItemTouch->Node().GetComponent<BoxCollider>().Get());
            if (const auto* packing = dynamic_cast<const PackageTableBind*>(station.Get()))
                takes.push_back(packing->PutItemTouch->Node().GetComponent<BoxCollider>().Get());
        }
        return takes;
    }

    // Where, a short step apart, the walkers' way from one place to another first brings the body into a take point's
    // touch, reach toward the viewer included, and whose touch that is.
    std::optional<std::pair<Vec2, const BoxCollider*>> TakePointOnTheWay(const Vec3& from, const Vec3& to,
                                                                         const std::vector<const BoxCollider*>& takes) {
        constexpr float Sample = 0.05f;
        const Physics& physics = SystemOf<Physics>();
        const std::vector<Vec3> way = WalkersWay(from, to);
        for (size_t i = 1; i < way.size(); ++i) {
            const Vec2 a = OnFloor(way[i - 1]), b = OnFloor(way[i]);
            const float length = glm::distance(a, b);
            for (float at = 0; at <= length; at += Sample) {
                const Vec2 feet = a + (b - a) * (at / length);
                for (const BoxCollider* take : takes) {
                    if (take->IsActiveAndEnabled() &&
                        physics.TouchDistance(*take, take->WorldFootprint(), feet) < m_Body.Radius)
                        return std::pair(feet, take);
                }
            }
        }
        return std::nullopt;
    }

    // From behind each counter, at its till and where it is handed food, to each table, of the first room or of all.
    void ExpectTheWaysToTheTablesPassNoTakePoint(bool inTheFirstRoom) {
        std::vector<const SceneObject*> counters, tables;
        for (const auto& [key, station] : m_Stations) {
            if (inTheFirstRoom && AreasBefore(key) != 0) continue;
            if (const auto* desk = dynamic_cast<const CashierDeskBind*>(station.Get())) {
                counters.push_back(&desk->GetItemTouch->Node());
                counters.push_back(&desk->WorkTouch->Node());
            }
            if (const auto* table = dynamic_cast<const DiningTableBind*>(station.Get()))
                tables.push_back(&table->PutItemTouch->Node());
        }
        const std::vector<const BoxCollider*> takes = TakePoints();
        ASSERT_FALSE(counters.empty() || tables.empty() || takes.empty());
        for (const SceneObject* from : counters) {
            for (const SceneObject* to : tables) {
                const auto through = TakePointOnTheWay(from->Position(), to->Position(), takes);
                EXPECT_FALSE(through) << "from " << from->Path() << " to " << to->Path() << " past "
                                      << through->second->Node().Path() << " at " << through->first.x << ", "
                                      << through->first.y;
            }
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

// Where the player's feet may be for the body to touch a trigger: closer to its box than the body's radius.
std::vector<Vec2> CornersOf(const Footprint& shape) {
    std::vector<Vec2> corners;
    for (const float x : {-1.f, 1.f}) {
        for (const float y : {-1.f, 1.f})
            corners.push_back(shape.Center + shape.Across * (x * shape.HalfSize.x) +
                              shape.Along() * (y * shape.HalfSize.y));
    }
    return corners;
}

// Whether a line parts two rectangles: one along a side of either.
bool AreApart(const Footprint& a, const Footprint& b) {
    const auto spread = [](const Footprint& shape, const Vec2& axis) {
        return std::abs(glm::dot(shape.Across, axis)) * shape.HalfSize.x +
               std::abs(glm::dot(shape.Along(), axis)) * shape.HalfSize.y;
    };
    return std::ranges::any_of(std::array{a.Across, a.Along(), b.Across, b.Along()}, [&](const Vec2& axis) {
        return std::abs(glm::dot(b.Center - a.Center, axis)) > spread(a, axis) + spread(b, axis);
    });
}

Vec2 NearestOn(const Footprint& shape, const Vec2& point) {
    const Vec2 local(glm::dot(point - shape.Center, shape.Across), glm::dot(point - shape.Center, shape.Along()));
    const Vec2 inside = glm::clamp(local, -shape.HalfSize, shape.HalfSize);
    return shape.Center + shape.Across * inside.x + shape.Along() * inside.y;
}

// Where two rectangles come nearest to each other: nowhere if they overlap, and otherwise at a corner of one of them,
// or all along two sides that face each other.
struct Gap {
    float Width = 0;
    std::vector<Vec2> Middles;
};

Gap GapBetween(const Footprint& a, const Footprint& b) {
    constexpr float Rounding = 0.001f;
    if (!AreApart(a, b)) return {};
    Gap narrowest{std::numeric_limits<float>::max()};
    const auto consider = [&](const Footprint& from, const Footprint& to) {
        for (const Vec2& corner : CornersOf(from)) {
            const Vec2 nearest = NearestOn(to, corner);
            const float width = glm::distance(corner, nearest);
            if (width < narrowest.Width - Rounding) narrowest = {width, {}};
            if (width < narrowest.Width + Rounding) narrowest.Middles.push_back((corner + nearest) / 2.f);
        }
    };
    consider(a, b);
    consider(b, a);
    return narrowest;
}

float DistanceBetween(const Footprint& a, const Footprint& b) {
    return GapBetween(a, b).Width;
}

// The body is drawn upright and hides the floor behind its feet, so whoever is seen with the body over the near rim of
// a ring, or over the near edge or the price of the pad that builds a station, has the feet up to a step in front of
// it, toward the camera, and touches it; whoever is seen wholly beside a pad or behind it does not.
TEST_P(WorldScene, WhoeverStandsOnAMarkTouchesItsTrigger) {
    // The outer edge of the ring of models/stations/spot.
    constexpr float RingRadius = 0.6f;
    // Of half the face of a pad: where the border of its frame runs, and where its rounded corners end.
    constexpr float FrameEdge = 0.92f, FrameCorner = 0.76f;
    // How far in front of a mark the feet of one whose torso covers its near edge stand; the drawn body's radius.
    constexpr float TorsoOver = 0.45f, DrawnRadius = 0.35f, Rounding = 0.02f;
    // How far beyond a side of a station's pad, and of a level pad, stand the feet of one with a shoe on its frame.
    constexpr float ShoeOnTheFrame = 0.15f, ShoeOnALevelPadsFrame = 0.1f;
    // How far in front of a pad's near corner stand the feet of one whose figure covers the price there, as seen in
    // the game's shots.
    constexpr float PriceCovered = 0.7f;
    // The least cosine between a side's outward way and the way to the camera of a side that faces it.
    constexpr float FacingTheCamera = 0.5f;
    const Vec2 toViewer = ViewTheFloorAsTheGameDoes();
    const Vec3 viewer(toViewer.x, 0, toViewer.y);
    const Physics& physics = SystemOf<Physics>();
    const auto touches = [&](const BoxCollider& trigger, const Vec3& place) {
        return physics.TouchDistance(trigger, trigger.WorldFootprint(), OnFloor(place)) < m_Body.Radius;
    };
    const auto expectTouchedFrom = [&](const BoxCollider& trigger, const std::vector<Vec3>& feet) {
        for (const Vec3& place : feet)
            EXPECT_TRUE(touches(trigger, place)) << trigger.Node().Path() << " from " << place.x << ", " << place.z;
    };
    // A level pad lies beside neighbours' takings, and counts the feet a little less far beyond its face.
    std::set<const SceneObject*> unlockPads;
    for (const auto& [key, station] : m_Stations) unlockPads.insert(&station->UnlockUIBind->Node());
    int rings = 0, pads = 0;
    for (const Ref<TriggerComponent>& spot : m_World.GetComponentsInChildren<TriggerComponent>(Search::All)) {
        const Ref<SceneObject> mark = spot->Node().Find("Mark");
        if (!mark) continue;
        std::vector<Vec3> feet{mark->Position(), mark->Position() + viewer * (RingRadius + TorsoOver)};
        for (int i = 0; i < 8; ++i) {
            const float angle = glm::quarter_pi<float>() * static_cast<float>(i);
            feet.push_back(mark->LocalToWorld(Vec3(std::cos(angle), 0, std::sin(angle)) * RingRadius));
        }
        expectTouchedFrom(*spot->Node().GetComponent<BoxCollider>(), feet);
        ++rings;
    }
    for (const Ref<ProgressUIBind>& pad : m_World.GetComponentsInChildren<ProgressUIBind>(Search::All)) {
        const SceneObject& ui = *pad->UI;
        const BoxCollider& trigger = *ui.GetComponent<BoxCollider>();
        // The face is a canvas 200 wide.
        const float half = 100 * ui.Find("Face")->LocalScale().x;
        std::vector<Vec3> feet{ui.Position()};
        Vec3 nearCorner = ui.Position();
        for (const float x : {-1.f, 0.f, 1.f}) {
            for (const float z : {-1.f, 0.f, 1.f}) {
                const float reach = half * (x != 0 && z != 0 ? FrameCorner : FrameEdge);
                feet.push_back(ui.LocalToWorld(Vec3(x, 0, z) * reach));
                const Vec3 corner = ui.LocalToWorld(Vec3(x, 0, z) * half);
                if (x != 0 && z != 0 && glm::dot(corner - nearCorner, viewer) > 0) nearCorner = corner;
            }
        }
        if (unlockPads.contains(&ui)) feet.push_back(nearCorner + viewer * PriceCovered);
        // Along each side of the face: in front of the one nearest the camera, and just beyond those that face away
        // from it or across its view. A body beside a side that faces the camera is drawn over the face.
        std::vector<Vec3> sides;
        for (const Vec3& out : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)})
            sides.push_back(glm::normalize(ui.LocalToWorld(out) - ui.Position()));
        const Vec3 nearest =
            *std::ranges::max_element(sides, {}, [&](const Vec3& side) { return glm::dot(side, viewer); });
        for (const Vec3& side : sides) {
            const Vec3 along(-side.z, 0, side.x);
            for (const float at : {-0.5f, 0.f, 0.5f}) {
                const Vec3 edge = ui.Position() + side * half + along * (half * at);
                feet.push_back(edge + side * (unlockPads.contains(&ui) ? ShoeOnTheFrame : ShoeOnALevelPadsFrame));
                if (side == nearest && unlockPads.contains(&ui)) feet.push_back(edge + viewer * TorsoOver);
                if (glm::dot(side, viewer) > FacingTheCamera) continue;
                const Vec3 beside = edge + side * (DrawnRadius + Rounding);
                EXPECT_FALSE(touches(trigger, beside)) << ui.Path() << " from " << beside.x << ", " << beside.z;
            }
        }
        expectTouchedFrom(trigger, feet);
        ++pads;
    }
    // A station's takings: whoever is seen with the body over the near notes, the price of a pad covered as far, takes
    // them.
    const Tuning tuning;
    const MoneyBind& note = *m_Engine.Content().Prototype("templates/money/banknote").GetComponent<MoneyBind>();
    int piles = 0;
    for (const auto& [key, station] : m_Stations) {
        for (const Ref<MoneyKuangBind>& pile : station->Node().GetComponentsInChildren<MoneyKuangBind>(Search::All)) {
            BoxCollider& trigger = *pile->Node().GetComponent<BoxCollider>();
            MoneyKuangChild::FitTrigger(trigger, *pile, note, tuning);
            Footprint notes = trigger.WorldFootprint();
            notes.HalfSize /= Vec2(tuning.moneyKuangWidthScale, tuning.moneyKuangLengthScale);
            // The corner nearest the camera, and the middles of the two sides that meet there.
            std::vector<Vec2> corners = CornersOf(notes);
            std::ranges::sort(corners, std::greater{}, [&](const Vec2& corner) { return glm::dot(corner, toViewer); });
            for (const Vec2& seen : {corners[0], (corners[0] + corners[1]) / 2.f, (corners[0] + corners[2]) / 2.f}) {
                const Vec3 feet = Vec3(seen.x, 0, seen.y) + viewer * PriceCovered;
                EXPECT_TRUE(touches(trigger, feet)) << pile->Node().Path() << " from " << feet.x << ", " << feet.z;
            }
            ++piles;
        }
    }
    EXPECT_GT(rings, 5);
    EXPECT_GT(pads, 20);
    EXPECT_GT(piles, 10);
}

// The first thing a new cook learns is to walk onto the starting money, so he starts off it, with room for a step.
TEST_P(WorldScene, TheCookStartsAStepFromTheStartingMoney) {
    constexpr float Step = 0.05f;
    const MoneyBind& note = *m_Engine.Content().Prototype("templates/money/banknote").GetComponent<MoneyBind>();
    BoxCollider& money = *m_Bind.InitMoney->Node().GetComponent<BoxCollider>();
    MoneyKuangChild::FitTrigger(money, *m_Bind.InitMoney, note, Tuning());
    ViewTheFloorAsTheGameDoes();
    const float away = SystemOf<Physics>().TouchDistance(money, money.WorldFootprint(),
                                                         OnFloor(m_Bind.ClientSpawnUnmanage->Position()));
    EXPECT_GE(away, m_Body.Radius + Step);
}

// Whoever collects takings, or pays for a level, or hands the courier his order, is not paying for a level at the same
// time, of the same station or of a neighbour. Nor does whoever collects takings or the starting money pay for a
// station that may be for sale by then: between a pile and the face of a pad, as far as its shoe reaches, lies floor
// that a body stands on to touch either. A pile counts where it is drawn when it is as full as it heaps up. Nor does a
// pickup lie where one who pays at a pad steps back onto it: its form would cut his payment short, and its price over
// it would read as the pad's.
// The courier waits, and the cook hands him his order, clear of every queue's lane: among its guests neither was
// seen, and players did not find him.
TEST_P(WorldScene, TheCourierAndWhoeverServesHimStandClearOfTheQueues) {
    const SceneObject& place = *m_Bind.WaiteGetSpecialPlace;
    const BoxCollider& touch =
        *m_Engine.Content().Prototype("templates/characters/courier").Find("Touch")->GetComponent<BoxCollider>();
    const Footprint handOver = Footprint::OfBox(place.WorldMatrix(), touch.Center, touch.Size);
    std::vector<Vec2> standing{OnFloor(place.Position())};
    for (const float x : {-1.f, 0.f, 1.f}) {
        for (const float y : {-1.f, 0.f, 1.f})
            standing.push_back(handOver.Center + handOver.Across * handOver.HalfSize.x * x +
                               handOver.Along() * handOver.HalfSize.y * y);
    }
    for (const Ref<NavTagArea>& lane : m_World.GetComponentsInChildren<NavTagArea>()) {
        if (lane->Node().Name != "Lane") continue;
        const Footprint ground = Footprint::OfBox(lane->Node().WorldMatrix(), lane->Center, lane->Size);
        for (const Vec2& point : standing) {
            EXPECT_GT(ground.DistanceTo(point), 0) << lane->Node().Path() << " at " << point.x << ", " << point.y;
        }
    }
}

// A counter takes its meal from whoever passes its ring with it in hand, and the courier's order is that meal: the
// cook who carried pizzas from an oven to the courier cut behind the counter, by its ring, and the counter took the
// whole stack. The ways from the ovens to the courier pass no such ring.
TEST_P(WorldScene, TheWayFromTheOvensToTheCourierPassesNoCounterThatTakesHisOrder) {
    ViewTheFloorAsTheGameDoes();
    for (const bool everything : {false, true}) {
        SCOPED_TRACE(everything ? "with everything built" : "as the first room is built");
        ExpectTheWaysToTheCourierPassClear(everything, false);
    }
}

TEST_P(WorldScene, NoPadSharesGroundWithAnotherPadTakingsOrAPickup) {
    const Tuning tuning;
    const MoneyBind& note = *m_Engine.Content().Prototype("templates/money/banknote").GetComponent<MoneyBind>();
    enum class Kind { Pile, Pad, UnlockPad, HandOver, Pickup, Dock };
    struct Place {
        Ref<BoxCollider> box;
        const BaseUnlockModuleBind* station;
        Kind kind;
    };
    std::vector<Place> places;
    const auto addPile = [&](MoneyKuangBind& pile, const BaseUnlockModuleBind* station, size_t notes) {
        BoxCollider& box = *pile.Node().GetComponent<BoxCollider>();
        MoneyKuangChild::FitTrigger(box, pile, note, tuning);
        box.DrawnHeight = MoneyKuangChild::DrawnHeight(pile, note, notes);
        places.push_back({&box, station, Kind::Pile});
    };
    std::map<const BaseUnlockModuleBind*, std::pair<ModuleType, int>> keys;
    for (const auto& [key, station] : m_Stations) {
        keys[station.Get()] = key;
        for (const Ref<MoneyKuangBind>& pile : station->Node().GetComponentsInChildren<MoneyKuangBind>(Search::All))
            addPile(*pile, station.Get(), MoneyKuangChild::NotesInAStationsPile);
        for (const Ref<ProgressUIBind>& pad : station->Node().GetComponentsInChildren<ProgressUIBind>(Search::All)) {
            places.push_back({pad->UI->GetComponent<BoxCollider>(), station.Get(),
                              pad == station->UnlockUIBind ? Kind::UnlockPad : Kind::Pad});
        }
    }
    const auto first = std::ranges::find(m_Steps, GameEventType::CollectInitGold, &GameEventConfigInfo::GameEventType);
    ASSERT_NE(first, m_Steps.end());
    addPile(*m_Bind.InitMoney, nullptr,
            std::min(static_cast<size_t>(std::ceil(first->UserData)),
                     static_cast<size_t>(MoneyKuangChild::NotesInTheFirstPile)));
    // Whoever hands the courier his order stands where the courier takes it.
    const SceneObject& courier = m_Engine.Content().Prototype("templates/characters/courier");
    SceneObject& handOver = Spawn("{}", m_Bind.WaiteGetSpecialPlace.Get());
    BoxCollider& taken = handOver.AddComponent<BoxCollider>();
    const BoxCollider& touch = *courier.Find("Touch")->GetComponent<BoxCollider>();
    taken.Center = touch.Center;
    taken.Size = touch.Size;
    taken.IsTrigger = true;
    places.push_back({&taken, nullptr, Kind::HandOver});
    // A pickup is touched where it comes.
    const BoxCollider& pickupTouch =
        *m_Engine.Content().Prototype("templates/pickups/money").Find("Touch")->GetComponent<BoxCollider>();
    for (const Ref<AdSpawnPointBind>& point : m_World.GetComponentsInChildren<AdSpawnPointBind>()) {
        BoxCollider& touched = Spawn("{}", &point->Node()).AddComponent<BoxCollider>();
        touched.Center = pickupTouch.Center;
        touched.Size = pickupTouch.Size;
        touched.IsTrigger = true;
        places.push_back({&touched, nullptr, Kind::Pickup});
    }
    // A robots' dock opens its form under whoever stands on it.
    for (const Ref<RobotEntityBind>& dock : m_World.GetComponentsInChildren<RobotEntityBind>())
        places.push_back({dock->Node().Find("Touch")->GetComponent<BoxCollider>(), nullptr, Kind::Dock});
    // A station's pad is gone once it is bought, and so before the takings of whatever comes after it appear.
    const auto isBoughtBefore = [&](const BaseUnlockModuleBind& station, const BaseUnlockModuleBind& later) {
        const auto unlock = [&](const BaseUnlockModuleBind& of) {
            return std::ranges::find_if(m_Steps, [&](const GameEventConfigInfo& row) {
                return row.GameEventType == GameEventType::Unlock &&
                       std::pair(row.ModuleType, row.UserData) == keys.at(&of);
            });
        };
        const auto bought = unlock(station);
        for (auto step = unlock(later); step != m_Steps.end();
             step = std::ranges::find(m_Steps, step->UnlockGameEventID, &GameEventConfigInfo::ID)) {
            if (step == bought) return true;
        }
        return false;
    };
    const BaseUnlockModuleBind& office = *m_Stations.at({ModuleType::UpgradeOffice, 1});
    const Vec2 toViewer = ViewTheFloorAsTheGameDoes();
    const Physics& physics = SystemOf<Physics>();
    // A pad's face, as far as its shoe reaches, is where the middle of the feet touches it.
    const auto ground = [&](const Place& place, bool asFace) {
        Footprint shape = place.box->WorldFootprint();
        if (asFace && place.box->TouchedByFeet) shape.HalfSize += m_Body.Radius;
        return shape;
    };
    // Each reaches toward the viewer and away from it, as far as its own reach, so the ground that they share is where
    // one, moved by up to the sum of the reaches that face each other, comes near the other.
    // A reach that gives way to pads does not count beside one.
    const auto inFront = [](const Place& place, const Place& other) {
        const bool givesWay = place.box->ReachGivesWayToPads && other.box->TouchedByFeet;
        return givesWay ? 0.f : std::max(place.box->ViewerReach, 0.f);
    };
    constexpr float Step = 0.05f;
    const auto nearest = [&](const Place& a, const Place& b, bool asFaces) {
        const Footprint still = ground(b, asFaces);
        const float low = -physics.BehindReach(*a.box) - inFront(b, a),
                    high = inFront(a, b) + physics.BehindReach(*b.box);
        float closest = std::numeric_limits<float>::max();
        for (float shift = low; shift < high + Step; shift += Step) {
            Footprint moved = ground(a, asFaces);
            moved.Center += toViewer * std::min(shift, high);
            closest = std::min(closest, DistanceBetween(moved, still));
        }
        return closest;
    };
    for (size_t i = 0; i < places.size(); ++i) {
        for (size_t j = i + 1; j < places.size(); ++j) {
            const Place &a = places[i], &b = places[j];
            // Beside a pickup, only a pad takes what he did not mean to give; pickups come once the manager's office
            // is built, after the pads bought before it are gone.
            if (a.kind == Kind::Pickup || b.kind == Kind::Pickup) {
                const Place& other = a.kind == Kind::Pickup ? b : a;
                if (other.kind != Kind::Pad && other.kind != Kind::UnlockPad) continue;
                if (other.kind == Kind::UnlockPad && isBoughtBefore(*other.station, office)) continue;
            }
            // Only the courier, of all that is measured here, keeps off a dock: he is met in the dock's form.
            if ((a.kind == Kind::Dock || b.kind == Kind::Dock) && a.kind != Kind::HandOver && b.kind != Kind::HandOver)
                continue;
            const bool pileA = a.kind == Kind::Pile, pileB = b.kind == Kind::Pile;
            // The starting money is taken in the game's first minute, long before the first courier comes.
            if ((a.kind == Kind::HandOver && pileB && !b.station) || (b.kind == Kind::HandOver && pileA && !a.station))
                continue;
            // Neighbours' takings may lie side by side: both are the player's.
            if (pileA && pileB && a.station != b.station) continue;
            if ((a.kind == Kind::UnlockPad || b.kind == Kind::UnlockPad) && a.kind != Kind::Pickup &&
                b.kind != Kind::Pickup) {
                const Place &pad = a.kind == Kind::UnlockPad ? a : b, &other = &pad == &a ? b : a;
                if (other.kind != Kind::Pile) continue;
                if (other.station && (other.station == pad.station || isBoughtBefore(*pad.station, *other.station)))
                    continue;
            }
            // Beside a pile, a pad is measured from its face, which shows where it pays.
            const bool byAPile = pileA || pileB;
            const float need = byAPile ? m_Body.Radius : 2 * m_Body.Radius;
            EXPECT_GE(nearest(a, b, byAPile), need) << a.box->Node().Path() << " and " << b.box->Node().Path();
        }
    }
}

// Where the body's centre can go on foot from some places, on a grid finer than any gap that matters.
class ReachableFloor {
public:
    static constexpr float Cell = 0.05f;

    ReachableFloor(const NavFloor& floor, const std::vector<Footprint>& solids, float radius,
                   const std::vector<Vec2>& starts)
        : m_Low(OnFloor(floor.Node().Position()) - floor.Size / 2.f),
          m_Columns(static_cast<int>(floor.Size.x / Cell)),
          m_Rows(static_cast<int>(floor.Size.y / Cell)),
          m_Reached(static_cast<size_t>(m_Columns * m_Rows), false) {
        std::vector<bool> blocked(m_Reached.size(), false);
        for (const Footprint& solid : solids) {
            ForEachCell(solid.Center - solid.Reach() - radius, solid.Center + solid.Reach() + radius,
                        [&](int cell, const Vec2& centre) {
                            blocked[cell] = blocked[cell] || solid.DistanceTo(centre) < radius;
                        });
        }
        std::vector<int> open;
        for (const Vec2& start : starts) {
            const int cell = CellAt(start);
            if (cell >= 0 && !blocked[cell]) open.push_back(cell);
        }
        while (!open.empty()) {
            const int cell = open.back();
            open.pop_back();
            if (m_Reached[cell]) continue;
            m_Reached[cell] = true;
            const int column = cell % m_Columns, row = cell / m_Columns;
            for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
                if (column + dx < 0 || column + dx >= m_Columns || row + dy < 0 || row + dy >= m_Rows) continue;
                const int next = cell + dx + dy * m_Columns;
                if (!blocked[next] && !m_Reached[next]) open.push_back(next);
            }
        }
    }

    // A reached place between the corners for which `where` holds.
    template <class Where>
    std::optional<Vec2> Find(const Vec2& low, const Vec2& high, const Where& where) const {
        std::optional<Vec2> found;
        ForEachCell(low, high, [&](int cell, const Vec2& centre) {
            if (!found && m_Reached[cell] && where(centre)) found = centre;
        });
        return found;
    }

private:
    int CellAt(const Vec2& place) const {
        const Vec2 grid = (place - m_Low) / Cell;
        const int column = static_cast<int>(grid.x), row = static_cast<int>(grid.y);
        return column < 0 || column >= m_Columns || row < 0 || row >= m_Rows ? -1 : column + row * m_Columns;
    }

    template <class Visit>
    void ForEachCell(const Vec2& low, const Vec2& high, const Visit& visit) const {
        const glm::ivec2 first = glm::max(glm::ivec2((low - m_Low) / Cell), 0);
        const glm::ivec2 last = glm::min(glm::ivec2((high - m_Low) / Cell), glm::ivec2(m_Columns - 1, m_Rows - 1));
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column)
                visit(column + row * m_Columns, m_Low + (Vec2(column, row) + 0.5f) * Cell);
        }
    }

    Vec2 m_Low;
    int m_Columns, m_Rows;
    std::vector<bool> m_Reached;
};

ReachableFloor WorldScene::FloorOnFoot(const std::vector<Footprint>& solids) {
    return {*m_World.GetComponentInChildren<NavFloor>(),
            solids,
            m_Body.Radius,
            {OnFloor(m_Bind.ClientSpawnManage->Position()), OnFloor(m_Bind.ClientSpawnUnmanage->Position())}};
}

// Paths lead through any gap that their clearance leaves, and the body slides into a gap that is narrower than itself
// and sticks between its sides. So wherever the player can walk, two solids either meet or leave the body room to pass
// with a little to spare; a gap that the body cannot come up to, such as one outside the walls, does not matter.
void WorldScene::ExpectNoGapThatTheBodyWedgesIn() {
    constexpr float Closed = 0.05f, Room = 0.2f, Rounding = 0.01f;
    const CharacterController& player =
        *m_Engine.Content().Prototype("templates/characters/player").GetComponent<CharacterController>();
    const std::vector<Ref<BoxCollider>> boxes = BoxesAtTheBody();
    const std::vector<Footprint> solids = SolidsAtTheBody();
    const ReachableFloor floor = FloorOnFoot(solids);
    // Whoever stands here touches both sides of the gap, or passes it with no more than the room to spare.
    const float near = player.Radius + Room / 2 + ReachableFloor::Cell;
    for (size_t i = 0; i < solids.size(); ++i) {
        for (size_t j = i + 1; j < solids.size(); ++j) {
            const Footprint &a = solids[i], &b = solids[j];
            const Gap gap = GapBetween(a, b);
            if (gap.Width < Closed + Rounding || gap.Width > 2 * player.Radius + Room - Rounding) continue;
            // Third solids that reach into the gap wherever it is narrowest close it: a plant in the corner of two
            // walls.
            const auto isFilled = [&](const Vec2& middle) {
                return std::ranges::any_of(solids, [&](const Footprint& c) {
                    return &c != &a && &c != &b && c.DistanceTo(middle) < Closed + Rounding;
                });
            };
            if (std::ranges::all_of(gap.Middles, isFilled)) continue;
            const auto between = floor.Find(a.Center - a.Reach() - near, a.Center + a.Reach() + near, [&](Vec2 place) {
                return a.DistanceTo(place) < near && b.DistanceTo(place) < near;
            });
            EXPECT_FALSE(between) << boxes[i]->Node().Path() << " and " << boxes[j]->Node().Path() << ": " << gap.Width
                                  << " apart, by " << between->x << ", " << between->y;
        }
    }
}

// A lot that is not yet bought has walls and a plot of its own, which stand only until it is bought: a chair of a table
// stood so near the wall of a lot still for sale that a cook stuck there, where nothing stood once everything was
// built. So every stage counts, with what is built by then beside the lots still for sale.
TEST_P(WorldScene, WhatIsBuiltLeavesNoGapThatTheBodyWedgesIn) {
    const auto areas = std::ranges::count_if(m_Stations, [](const auto& entry) { return entry.first.first == Area; });
    for (int open = 0; open <= areas; ++open) {
        SCOPED_TRACE(Format("with {0} areas", open));
        m_World.GetComponentInChildren<AreaShowComponent>()->ShowLevel(open);
        for (const auto& [key, station] : m_Stations) {
            if (AreasBefore(key) > open) continue;
            station->Lock->SetActive(false);
            station->Unlock->SetActive(true);
        }
        if (open > 1) m_Bind.Decorate_Level5Show->SetActive(true);
        if (open > 4) m_Bind.Decorate_Level10Show->SetActive(true);
        ExpectNoGapThatTheBodyWedgesIn();
    }
}

// The body is drawn narrower than the box that stops it, so a station, in the look of any of its levels, or a bin may
// reach out of what stops the player by the difference; any further, and a player beside it would be seen to stand in
// it. The head, above the body, is drawn wider than that box, so that whatever stands as high as the head, a wall too,
// reaches into it a little anyway.
TEST_P(WorldScene, NoStationOrBinReachesOutOfWhatStopsThePlayerAtTheHeightOfTheBody) {
    constexpr float DrawnRadius = 0.35f, BodyTop = 1.1f;
    const CharacterController& player =
        *m_Engine.Content().Prototype("templates/characters/player").GetComponent<CharacterController>();
    BuildEverything();
    std::vector<Ref<SceneObject>> built;
    for (const auto& [key, station] : m_Stations) {
        // A door is walked through.
        if (key.first != Door) built.push_back(station->Unlock);
    }
    for (const Ref<TrashCanBind>& can : m_World.GetComponentsInChildren<TrashCanBind>()) built.push_back(&can->Node());
    const std::vector<Footprint> solids = SolidsAtTheBody();
    const ReachableFloor floor = FloorOnFoot(solids);
    for (const Ref<SceneObject>& thing : built) {
        for (const Ref<MeshRenderer>& mesh : thing->GetComponentsInChildren<MeshRenderer>(Search::All)) {
            const MeshItem item = mesh->Item();
            for (const MeshVertex& vertex : item.Shape->Vertices) {
                const Vec3 point(item.Place * Vec4(vertex.Position, 1));
                const Vec2 ground = OnFloor(point);
                if (point.y <= CharacterController::StepHeight || point.y >= BodyTop ||
                    std::ranges::any_of(solids, [&](const Footprint& solid) {
                        return solid.DistanceTo(ground) <= player.Radius - DrawnRadius;
                    }))
                    continue;
                const auto standing = floor.Find(ground - DrawnRadius, ground + DrawnRadius, [&](const Vec2& place) {
                    return glm::distance(place, ground) < DrawnRadius;
                });
                EXPECT_FALSE(standing) << mesh->Node().Path() << " at " << point.x << ", " << point.y << ", " << point.z
                                       << " by " << standing->x << ", " << standing->y;
                if (standing) break;
            }
        }
    }
}

// What the game's camera draws, in its own space: x and y across the picture, z away from the viewer. The camera is
// orthographic, so whatever is drawn over a point lies straight toward the viewer from it. Only solid triangles that
// face the camera are drawn; see-through ones let the floor show.
class DrawnScene {
public:
    struct Cover {
        float Share = 0;
        const SceneObject* Most = nullptr;
    };

    // Only what lies wholly `above` a height is drawn, if it is given.
    DrawnScene(const SceneObject& scene, const Mat4& eye, float above = std::numeric_limits<float>::lowest())
        : m_ToEye(glm::inverse(eye)) {
        for (const Ref<MeshRenderer>& renderer : scene.GetComponentsInChildren<MeshRenderer>()) {
            const MeshItem item = renderer->Item();
            if (!renderer->IsEnabled() || IsOnCanvas(renderer->Node()) || item.Tint.a < 1) continue;
            std::vector<Vec3> corners;
            std::vector<float> heights;
            for (const MeshVertex& vertex : item.Shape->Vertices) {
                const Vec4 world = item.Place * Vec4(vertex.Position, 1);
                heights.push_back(world.y);
                corners.emplace_back(m_ToEye * world);
            }
            const std::vector<uint32_t>& opaque = item.Shape->Opaque;
            const bool mirrored = Mirrors(item.Place);
            Thing thing{&renderer->Node()};
            for (size_t i = 0; i < opaque.size(); i += 3) {
                if (std::min({heights[opaque[i]], heights[opaque[i + 1]], heights[opaque[i + 2]]}) < above) continue;
                const Triangle triangle{corners[opaque[i]], corners[opaque[i + 1 + mirrored]],
                                        corners[opaque[i + 2 - mirrored]]};
                // Clockwise as the viewer, looking along +z, sees it.
                if (glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).z >= 0) continue;
                for (const Vec3& corner : triangle) thing.Bounds.Include(corner);
                thing.Triangles.push_back(triangle);
            }
            if (!thing.Triangles.empty()) m_Things.push_back(std::move(thing));
        }
    }

    // How many of the points are drawn over by something up to `reach` toward the viewer, outside `ignoring`, and
    // what covers most of them.
    Cover Over(const std::vector<Vec3>& points, float reach, const SceneObject* ignoring) const {
        constexpr float Rounding = 0.01f;
        std::vector<Vec3> seen;
        Extent around;
        for (const Vec3& point : points) around.Include(seen.emplace_back(m_ToEye * Vec4(point, 1)));
        const auto overlaps = [&](const Extent& box) {
            return box.Min.x <= around.Max.x && box.Max.x >= around.Min.x && box.Min.y <= around.Max.y &&
                   box.Max.y >= around.Min.y && box.Min.z < around.Max.z - Rounding && box.Max.z > around.Min.z - reach;
        };
        std::vector<std::pair<const Triangle*, const SceneObject*>> near;
        for (const Thing& thing : m_Things) {
            if (!overlaps(thing.Bounds) || (ignoring && thing.Node->IsWithin(*ignoring))) continue;
            for (const Triangle& triangle : thing.Triangles) {
                Extent box;
                for (const Vec3& corner : triangle) box.Include(corner);
                if (overlaps(box)) near.emplace_back(&triangle, thing.Node);
            }
        }
        std::map<const SceneObject*, int> covered;
        for (const Vec3& point : seen) {
            const auto over = std::ranges::find_if(near, [&](const auto& triangle) {
                const std::optional<float> depth = DepthAt(*triangle.first, Vec2(point));
                const float ahead = depth ? point.z - *depth : 0;
                return ahead > Rounding && ahead < reach;
            });
            if (over != near.end()) ++covered[over->second];
        }
        Cover cover;
        for (const auto& [node, count] : covered) {
            cover.Share += static_cast<float>(count) / static_cast<float>(points.size());
            if (!cover.Most || count > covered.at(cover.Most)) cover.Most = node;
        }
        return cover;
    }

private:
    using Triangle = std::array<Vec3, 3>;
    struct Thing {
        const SceneObject* Node;
        Extent Bounds;
        std::vector<Triangle> Triangles;
    };

    static std::optional<float> DepthAt(const Triangle& triangle, const Vec2& at) {
        const Vec2 a(triangle[0]), b(triangle[1]), c(triangle[2]);
        const auto twice = [](const Vec2& p, const Vec2& q, const Vec2& r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        const float whole = twice(a, b, c);
        if (whole == 0) return std::nullopt;
        const float u = twice(at, b, c) / whole, v = twice(a, at, c) / whole;
        if (u < 0 || v < 0 || u + v > 1) return std::nullopt;
        return u * triangle[0].z + v * triangle[1].z + (1 - u - v) * triangle[2].z;
    }

    Mat4 m_ToEye;
    std::vector<Thing> m_Things;
};

// The camera follows the player, so a pad, ring or pile of takings that is walked to or stood on lies near the middle
// of the picture, and the camera looks at it from the rig's distance. What is drawn over it there hides it: a pad
// behind the storefront showed only its price, which is drawn over everything, floating by a pillar. Every station is
// built, in each of its looks, as its neighbours hide no less when a mark appears; an unlock pad is gone before its own
// station stands.
TEST_P(WorldScene, NoSceneryHidesFromTheCameraWhatThePlayerStandsOn) {
    // A station shows its plain look, or at each further level one of three.
    constexpr int Across = 7, Levels = 3, Choices = 3;
    // The figure of one who stands on a mark covers part of it anyway. Up to half of a ring behind the counter that is
    // worked from it, or of takings beside a pillar, is hidden, and they are seen; the pad that lay behind the
    // storefront was three quarters hidden, and those behind a sign or a palm 0.59 and more.
    constexpr float MostlyHidden = 0.55f;
    // Just above the face of a pad, the ring of a mark and the first notes of a pile.
    constexpr float Face = 0.05f, Rounding = 0.01f;
    SceneObject& start = m_Engine.Content().Prototype("scenes/start");
    const FollowRig& rig = *start.Find("CameraRig")->GetComponent<FollowRig>();
    BuildEverything();
    struct Mark {
        const SceneObject* Node;
        const SceneObject* Ignoring;
        std::vector<Vec3> Points;
        DrawnScene::Cover Worst;
    };
    std::vector<Mark> marks;
    const auto add = [&](const SceneObject& node, const Vec2& half, const SceneObject* ignoring = nullptr,
                         bool round = false) {
        Mark& mark = marks.emplace_back(&node, ignoring);
        for (int x = 0; x < Across; ++x) {
            for (int z = 0; z < Across; ++z) {
                const Vec2 at = (Vec2(x, z) / static_cast<float>(Across - 1) * 2.f - 1.f) * half;
                if (round && glm::length(at) > half.x * (1 + Rounding)) continue;
                mark.Points.push_back(node.LocalToWorld(Vec3(at.x, Face, at.y)));
            }
        }
    };
    std::map<const SceneObject*, const SceneObject*> builds;
    for (const auto& [key, station] : m_Stations) builds[&station->UnlockUIBind->Node()] = station->Unlock.Get();
    for (const Ref<ProgressUIBind>& pad : m_World.GetComponentsInChildren<ProgressUIBind>(Search::All)) {
        // Of the canvas 200 wide, inside the border of its frame.
        const float half = 100 * pad->UI->Find("Face")->LocalScale().x * 0.9f;
        add(*pad->UI, Vec2(half), builds.contains(pad->UI.Get()) ? builds.at(pad->UI.Get()) : nullptr);
    }
    // The outer edge of the ring of models/stations/spot.
    constexpr float RingRadius = 0.6f;
    for (const Ref<TriggerComponent>& spot : m_World.GetComponentsInChildren<TriggerComponent>(Search::All)) {
        if (const Ref<SceneObject> ring = spot->Node().Find("Mark")) add(*ring, Vec2(RingRadius), nullptr, true);
    }
    // Over the middles of the bottom notes.
    const MoneyBind& note = *m_Engine.Content().Prototype("templates/money/banknote").GetComponent<MoneyBind>();
    for (const Ref<MoneyKuangBind>& pile : m_World.GetComponentsInChildren<MoneyKuangBind>(Search::All)) {
        add(pile->Node(), Vec2(note.width * static_cast<float>(pile->lieCount - 1),
                               note.length * static_cast<float>(pile->lineCount - 1)) /
                              2.f);
    }
    for (int level = 0; level < Levels; ++level) {
        for (int choice = 0; choice < (level == 0 ? 1 : Choices); ++choice) {
            for (const auto& [key, station] : m_Stations) {
                const auto* levelled = dynamic_cast<const BaseLevelModuleBind*>(station.Get());
                if (!levelled) continue;
                const std::vector<Ref<SceneObject>> looks[] = {
                    {levelled->Level0Module}, levelled->Level1ModuleList, levelled->Level2ModuleList};
                for (int each = 0; each < std::ssize(looks); ++each) {
                    for (int other = 0; other < std::ssize(looks[each]); ++other)
                        looks[each][other]->SetActive(each == level && other == choice);
                }
            }
            const DrawnScene scene(m_World, start.Find("MainCamera")->WorldMatrix());
            for (Mark& mark : marks) {
                const DrawnScene::Cover cover = scene.Over(mark.Points, rig.Distance, mark.Ignoring);
                if (cover.Share > mark.Worst.Share) mark.Worst = cover;
            }
        }
    }
    for (const Mark& mark : marks) {
        EXPECT_LE(mark.Worst.Share, MostlyHidden)
            << mark.Node->Path() << " is hidden from the camera, most by " << mark.Worst.Most->Path();
    }
}

// What stands higher than anybody's head (a round sign over a door or on a post, an awning, lamps, a palm, the end of a
// tall wall) is drawn far up the picture from the floor that it stands on, over whatever lies there: the door's sign
// hid the corner of a table's pad and stood against its price. No pad has any of its face under it.
TEST_P(WorldScene, NothingOverHeadsHidesAPad) {
    // Above the top of the tallest figure, hat and all.
    constexpr float OverHeads = 2.2f, Face = 0.05f;
    constexpr int Across = 9;
    SceneObject& start = m_Engine.Content().Prototype("scenes/start");
    const FollowRig& rig = *start.Find("CameraRig")->GetComponent<FollowRig>();
    BuildEverything();
    const DrawnScene scene(m_World, start.Find("MainCamera")->WorldMatrix(), OverHeads);
    std::map<const SceneObject*, const SceneObject*> builds;
    for (const auto& [key, station] : m_Stations) builds[&station->UnlockUIBind->Node()] = station->Unlock.Get();
    for (const Ref<ProgressUIBind>& pad : m_World.GetComponentsInChildren<ProgressUIBind>(Search::All)) {
        // Of the canvas 200 wide.
        const float half = 100 * pad->UI->Find("Face")->LocalScale().x;
        std::vector<Vec3> face;
        for (int x = 0; x < Across; ++x) {
            for (int z = 0; z < Across; ++z) {
                const Vec2 at = (Vec2(x, z) / static_cast<float>(Across - 1) * 2.f - 1.f) * half;
                face.push_back(pad->UI->LocalToWorld(Vec3(at.x, Face, at.y)));
            }
        }
        // An unlock pad is gone before its own station stands.
        const auto build = builds.find(pad->UI.Get());
        const DrawnScene::Cover cover = scene.Over(face, rig.Distance, build != builds.end() ? build->second : nullptr);
        EXPECT_EQ(cover.Share, 0) << pad->UI->Path() << " lies under " << cover.Most->Path() << ", "
                                  << cover.Share * 100 << "% of it";
    }
}

// The cook who takes from a station stands on its ring, where the camera shows him over what lies behind him, up the
// picture: his figure, the stack that he holds up in front of him, whichever way he faces, and the sign over his head
// that says why his hands are refused. A level pad that lay straight behind the second oven's ring was hidden whole by
// the cook who stood there with his hands full: he saw the refusal and no pad. Every level pad shows at least half of
// its face, whichever ring he stands on, of its own station or a neighbour's; and a queue's guests, one at each of its
// places, hide none of it: the counter's pad beside the head of the queue was hidden by them, and its price drawn
// over them, so that players took it to lie in the queue.
TEST_P(WorldScene, TheCookOnARingOrAQueueHidesNoLevelPad) {
    // Half the face shows a side of the frame, the arrow and the fill, which a glance knows for a level pad. The guests
    // of a queue stand there all day, and a pad of which they hid a corner, its price between two heads, was still
    // taken to lie in the queue: no guest stands over it.
    constexpr float MostlyHidden = 0.5f, HiddenBehindAQueue = 0.02f;
    // The figure that the camera shows, hat and all, and half the width of the widest thing carried.
    constexpr float FigureRadius = 0.35f, FigureHeight = 1.9f, HeldRadius = 0.36f;
    // The most that he carries without a boost: the office's capacity all bought, and a costume's.
    constexpr int FullStack = UpgradeOfficeInfo::BaseCapacity + ConstClassValue::CapacityMaxLevel + 1;
    // Points across the face, and the ways that he may face.
    constexpr int Across = 9, Facings = 8;
    SceneObject& start = m_Engine.Content().Prototype("scenes/start");
    const std::vector<float>& heights = start.GetComponentInChildren<Lauch>()->ItemHeightList;
    const float stackHeight = *std::ranges::max_element(heights) * FullStack;
    const SceneObject& player = m_Engine.Content().Prototype("templates/characters/player");
    const Vec3 hands = player.Find("Hands")->LocalPosition();
    const SceneObject& refused = *player.Find("Refused");
    const SceneObject& tag = *refused.Find("Tag");
    const RectTransform& tagRect = *tag.GetComponent<RectTransform>();
    const float signScale = refused.LocalScale().x;
    const float signAt = refused.LocalPosition().y + tagRect.AnchoredPosition().y * signScale;
    const Vec2 signHalf = tagRect.SizeDelta() * tag.LocalScale().x * signScale / 2.f;
    // The camera is orthographic: what is drawn over a point lies straight toward the viewer from it.
    const Mat4 toEye = glm::inverse(start.Find("MainCamera")->WorldMatrix());
    const auto onScreen = [&](const Vec3& point) { return Vec2(toEye * Vec4(point, 1)); };
    BuildEverything();
    ViewTheFloorAsTheGameDoes();
    const Physics& physics = SystemOf<Physics>();

    struct Box {
        Vec2 Min{std::numeric_limits<float>::max()}, Max{std::numeric_limits<float>::lowest()};
        void Include(const Vec2& point) {
            Min = glm::min(Min, point);
            Max = glm::max(Max, point);
        }
        bool Holds(const Vec2& point) const {
            return glm::all(glm::greaterThanEqual(point, Min)) && glm::all(glm::lessThanEqual(point, Max));
        }
    };
    const auto upright = [&](const Vec3& foot, float radius, float bottom, float top) {
        Box box;
        for (const float x : {-radius, radius}) {
            for (const float z : {-radius, radius}) {
                for (const float y : {bottom, top}) box.Include(onScreen(foot + Vec3(x, y, z)));
            }
        }
        return box;
    };
    // What stands at each place: what is always there, and one of what he may hold, in each way that he may face.
    struct Standing {
        std::string What;
        Vec2 Feet;
        bool IsOnARing;
        std::vector<Box> Always, Held;
    };
    std::vector<Standing> cooks;
    for (const Ref<TriggerComponent>& spot : m_World.GetComponentsInChildren<TriggerComponent>()) {
        const Ref<SceneObject> ring = spot->Node().Find("Mark");
        if (!ring) continue;
        const Vec3 foot = ring->Position() * Vec3(1, 0, 1);
        Standing& cook = cooks.emplace_back(Standing{"the cook who stands at", OnFloor(foot), true});
        cook.Always.push_back(upright(foot, FigureRadius, 0, FigureHeight));
        const Vec2 over = onScreen(foot + Axis::Up * signAt);
        cook.Always.push_back({over - signHalf, over + signHalf});
        for (int facing = 0; facing < Facings; ++facing) {
            const float angle = glm::two_pi<float>() * static_cast<float>(facing) / Facings;
            cook.Held.push_back(upright(foot + Vec3(std::sin(angle), 0, std::cos(angle)) * hands.z, HeldRadius, hands.y,
                                        hands.y + stackHeight));
        }
    }
    for (const Ref<BaseUnlockModuleBind>& station : m_Stations | std::views::values) {
        const auto* desk = dynamic_cast<const CashierDeskBind*>(station.Get());
        if (!desk) continue;
        const RandomPointComponent& queue = *desk->LineupHire;
        Standing& guests =
            cooks.emplace_back(Standing{"the queue whose head stands at", OnFloor(queue[0].Position()), false});
        for (int place = 0; place < queue.Count(); ++place)
            guests.Always.push_back(upright(queue[place].Position() * Vec3(1, 0, 1), FigureRadius, 0, FigureHeight));
    }
    for (const Ref<BaseUnlockModuleBind>& station : m_Stations | std::views::values) {
        const auto* levelled = dynamic_cast<const BaseLevelModuleBind*>(station.Get());
        if (!levelled) continue;
        const SceneObject& ui = *levelled->LevelUIBind->UI;
        const BoxCollider& trigger = *ui.GetComponent<BoxCollider>();
        // Of the canvas 200 wide.
        const float half = 100 * ui.Find("Face")->LocalScale().x;
        std::vector<Vec2> face;
        for (int x = 0; x < Across; ++x) {
            for (int z = 0; z < Across; ++z) {
                const Vec2 at = (Vec2(x, z) / static_cast<float>(Across - 1) * 2.f - 1.f) * half;
                face.push_back(onScreen(ui.LocalToWorld(Vec3(at.x, 0, at.y))));
            }
        }
        for (const Standing& there : cooks) {
            const Vec2& feet = there.Feet;
            // Nor does he pay for a level while he takes: a pad that lay on a neighbour's ring filled under him.
            const bool onThePad =
                there.IsOnARing && physics.TouchDistance(trigger, trigger.WorldFootprint(), feet) < m_Body.Radius;
            EXPECT_FALSE(onThePad) << ui.Path() << " lies under the ring at " << feet.x << ", " << feet.y;
            if (onThePad) continue;
            const auto isAlwaysCovered = [&](const Vec2& point) {
                return std::ranges::any_of(there.Always, [&](const Box& box) { return box.Holds(point); });
            };
            std::ptrdiff_t covered = std::ranges::count_if(face, isAlwaysCovered);
            for (const Box& held : there.Held) {
                covered = std::max(covered, std::ranges::count_if(face, [&](const Vec2& point) {
                                       return held.Holds(point) || isAlwaysCovered(point);
                                   }));
            }
            EXPECT_LE(static_cast<float>(covered) / static_cast<float>(face.size()),
                      there.IsOnARing ? MostlyHidden : HiddenBehindAQueue)
                << ui.Path() << " is hidden by " << there.What << " " << feet.x << ", " << feet.y;
        }
    }
}

// A machine is used from the ring before it, but a new player takes the machine itself for where it is used: players
// walked on from the ring to stand before the oven's dome, and on along its front to its far end, where the oven's
// level pad lay, and paid for a level that they had not meant to buy. Whoever stands against a machine's front,
// anywhere from one end to the other, touches no level pad; nor does he with his hands full, where he stands further
// out, as far off what stands higher than the counter, such as the oven's dome, as he holds his stack out: players
// who came back for more pizzas and stood before the dome paid for the first oven's level on every trip.
TEST_P(WorldScene, WhoeverStandsAlongAMachinesFrontTouchesNoLevelPad) {
    constexpr int Steps = 16;
    constexpr float Against = 0.05f, HeldRadius = 0.36f, FurtherStep = 0.05f, MostFurther = 1.5f;
    const Vec3 hands = m_Engine.Content().Prototype("templates/characters/player").Find("Hands")->LocalPosition();
    BuildEverything();
    ViewTheFloorAsTheGameDoes();
    const Physics& physics = SystemOf<Physics>();
    const ReachableFloor floor = FloorOnFoot(SolidsAtTheBody());
    std::vector<const BoxCollider*> pads;
    for (const Ref<BaseUnlockModuleBind>& station : m_Stations | std::views::values) {
        if (const auto* levelled = dynamic_cast<const BaseLevelModuleBind*>(station.Get()))
            pads.push_back(levelled->LevelUIBind->UI->GetComponent<BoxCollider>().Get());
    }
    for (const Ref<BaseUnlockModuleBind>& station : m_Stations | std::views::values) {
        const auto* machine = dynamic_cast<const ProduceBind*>(station.Get());
        if (!machine) continue;
        const Footprint body = machine->Unlock->Find("Body")->GetComponent<BoxCollider>()->SolidFootprint();
        const Vec2 towardRing = OnFloor(machine->PutItemTouch->Node().Position()) - body.Center;
        // The front is the side that faces the ring.
        const bool alongFaces = std::abs(glm::dot(towardRing, body.Along())) / body.HalfSize.y >
                                std::abs(glm::dot(towardRing, body.Across)) / body.HalfSize.x;
        const Vec2 side = alongFaces ? body.Across : body.Along();
        Vec2 out = alongFaces ? body.Along() : body.Across;
        if (glm::dot(towardRing, out) < 0) out = -out;
        const float depth = alongFaces ? body.HalfSize.y : body.HalfSize.x;
        const float length = alongFaces ? body.HalfSize.x : body.HalfSize.y;
        for (int step = 0; step <= Steps; ++step) {
            const float along = (2.f * static_cast<float>(step) / Steps - 1) * length;
            const Vec2 feet = body.Center + out * (depth + m_Body.Radius + Against) + side * along;
            if (!floor.Find(feet - ReachableFloor::Cell, feet + ReachableFloor::Cell, [](const Vec2&) { return true; }))
                continue;
            std::vector<Vec2> stands{feet};
            for (float further = 0; further <= MostFurther; further += FurtherStep) {
                const Vec2 at = feet + out * further;
                if (m_Body.ReachAlongFrom(Vec3(at.x, 0, at.y), -Vec3(out.x, 0, out.y) * hands.z, HeldRadius, hands.y) <
                    1)
                    continue;
                if (further > 0) stands.push_back(at);
                break;
            }
            for (const Vec2& at : stands) {
                for (const BoxCollider* pad : pads) {
                    EXPECT_GE(physics.TouchDistance(*pad, pad->WorldFootprint(), at), m_Body.Radius)
                        << pad->Node().Path() << " is touched before " << machine->Node().Path() << " at " << at.x
                        << ", " << at.y << (at == feet ? "" : ", his hands full");
                }
            }
        }
    }
}

// A guest who stops in a queue to phone holds it up until the player stands by it, so the player must be able to come
// up to that place in the queue, past the ropes and whatever else stands along it. It phones at the fifth place, and
// the queue moves up to it and no further; the guest's touch reaches one and a half units round it.
TEST_P(WorldScene, AGuestPhoningInAQueueCanBeReachedToWakeIt) {
    constexpr int PhoneSlot = 4;
    constexpr float Spacing = 1;
    const Vec3 Touch(3, 1, 3);
    BuildEverything();
    const ReachableFloor floor = FloorOnFoot(SolidsAtTheBody());
    std::vector<Ref<RandomPointComponent>> queues;
    for (const auto& [key, station] : m_Stations) {
        if (const auto* desk = dynamic_cast<const CashierDeskBind*>(station.Get())) queues.push_back(desk->LineupHire);
        if (const auto* shelves = dynamic_cast<const PickUpRoomBind*>(station.Get()))
            queues.push_back(shelves->LineupHire);
    }
    ASSERT_FALSE(queues.empty());
    for (const Ref<RandomPointComponent>& queue : queues) {
        const int last = queue->Count() - 1;
        const SceneObject& end = (*queue)[std::min(PhoneSlot, last)];
        const Vec3 place = end.Position() - end.Forward() * Spacing * static_cast<float>(std::max(0, PhoneSlot - last));
        Mat4 pose = end.WorldMatrix();
        pose[3] = Vec4(place, 1);
        const Footprint touch = Footprint::OfBox(pose, Vec3(0, 0.5f, 0), Touch);
        const auto standing =
            floor.Find(touch.Center - touch.Reach() - m_Body.Radius, touch.Center + touch.Reach() + m_Body.Radius,
                       [&](const Vec2& at) { return touch.DistanceTo(at) < m_Body.Radius; });
        EXPECT_TRUE(standing) << queue->Node().Path() << " at " << place.x << ", " << place.z;
    }
}

// A queue's rope runs from its counter: a gap between the two that the cook fits through led him from beside the
// counter into the lane, among the guests, where a push back the way he came took him out by the same gap. Its outer
// face runs on in line with the counter's end, so that the two make one side, open at both ends: a rope that stood out
// past the end made a step in that side, and one that stopped short of it a pocket beside the counter's front, and
// either held the cook who walked along them.
TEST_P(WorldScene, AQueuesRopeMeetsItsCounter) {
    constexpr float Closed = 0.05f, InLine = 0.01f, Beside = 2;
    BuildEverything();
    const std::vector<Ref<BoxCollider>> boxes = BoxesAtTheBody();
    for (const auto& [key, station] : m_Stations) {
        const auto* desk = dynamic_cast<const CashierDeskBind*>(station.Get());
        if (!desk) continue;
        const Footprint counter = desk->Unlock->Find("Body")->GetComponent<BoxCollider>()->SolidFootprint();
        const BoxCollider* nearest = nullptr;
        float nearestWidth = Beside;
        for (const Ref<BoxCollider>& box : boxes) {
            if (!box->Node().Name.starts_with("Rope")) continue;
            const float width = GapBetween(counter, box->SolidFootprint()).Width;
            if (width < nearestWidth) nearest = box.Get(), nearestWidth = width;
        }
        if (!nearest) continue;
        EXPECT_LT(nearestWidth, Closed) << desk->Node().Path();
        // How far the rope reaches along the counter, from the counter's middle, towards the end beside it.
        const Footprint rope = nearest->SolidFootprint();
        const float middle = glm::dot(rope.Center - counter.Center, counter.Across);
        const float reach = std::abs(middle) + std::abs(glm::dot(rope.Across, counter.Across)) * rope.HalfSize.x +
                            std::abs(glm::dot(rope.Along(), counter.Across)) * rope.HalfSize.y;
        EXPECT_NEAR(reach, counter.HalfSize.x, InLine)
            << nearest->Node().Path() << " beside " << desk->Node().Path() << ": its outer face lies "
            << reach - counter.HalfSize.x << " past the counter's end";
    }
}

// A station that hands out food fills empty hands with it as they pass its take point, and hands so filled take no
// plates off a table: the cook who came out from behind the counter past a grill's take point reached the tables with
// a burger, and the plates refused him. The way that the walkers take, and a player by the shortest way with them, from
// behind the first counter to each of the first tables keeps the body clear of every take point's touch, reach toward
// the viewer included: in the room as a new player has it, and once everything is built round it. On his way on to a
// bin he carries plates, and no station tops up a stack of plates with food.
TEST_P(WorldScene, TheWayFromBehindTheFirstCounterToItsTablesPassesNoTakePoint) {
    ViewTheFloorAsTheGameDoes();
    for (const bool everything : {false, true}) {
        SCOPED_TRACE(everything ? "with everything built" : "as the first room is built");
        BuildTheFirstRoom(everything);
        ExpectTheWaysToTheTablesPassNoTakePoint(true);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldScene, testing::Range(1, ShippedWorldTemplates + 1));

// Every world's tables, once everything is built, reached from behind every counter clear of every take point.
class EveryTableWays : public WorldScene {};

// The later tables lie beyond the kitchen, the garden's juicers or the drinks counter's, and the cook goes to whichever
// has plates from behind whichever counter he worked: once everything is built, the walkers' way from behind the first
// counter and the drinks counter to every table keeps the body clear of every take point's touch too.
TEST_P(EveryTableWays, PassNoTakePoint) {
    ViewTheFloorAsTheGameDoes();
    BuildTheFirstRoom(true);
    ExpectTheWaysToTheTablesPassNoTakePoint(false);
}

INSTANTIATE_TEST_SUITE_P(Worlds, EveryTableWays, testing::Range(1, ShippedWorldTemplates + 1));

// The worlds whose first room leaves each table a side, for its level pad, that the cook's ways there do not pass.
class FirstRoomWays : public WorldScene {
protected:
    // The ways that the cook walks all day, from behind the counters and from the ovens' and juicers' rings to each
    // table, from each ring to the nearest counter, and from each table to the bin nearest it, in the first room or in
    // every room, keep the body off every level pad that is built, up to where it touches what it goes to. A table is
    // come to and left by whichever side is nearest, so its own pad, which lies beside it, does not count on its ways.
    void ExpectTheCooksWaysCrossNoLevelPad(bool everything, bool everyRoom) {
        const Physics& physics = SystemOf<Physics>();
        struct End {
            const SceneObject* Node;
            const BoxCollider* Touch;
            const BaseUnlockModuleBind* Station;
        };
        const auto endAt = [](const TriggerComponent& touch, const BaseUnlockModuleBind* station) {
            return End{&touch.Node(), touch.Node().GetComponent<BoxCollider>().Get(), station};
        };
        std::vector<End> starts, rings, counters, tables, bins;
        std::vector<std::pair<const BoxCollider*, const BaseUnlockModuleBind*>> pads;
        for (const auto& [key, station] : m_Stations) {
            if (!everything && AreasBefore(key) != 0) continue;
            if (const auto* levelled = dynamic_cast<const BaseLevelModuleBind*>(station.Get()))
                pads.emplace_back(levelled->LevelUIBind->UI->GetComponent<BoxCollider>().Get(), levelled);
            if (!everyRoom && AreasBefore(key) != 0) continue;
            if (const auto* desk = dynamic_cast<const CashierDeskBind*>(station.Get())) {
                counters.push_back(endAt(*desk->GetItemTouch, desk));
                starts.push_back(endAt(*desk->WorkTouch, desk));
                starts.push_back(counters.back());
            }
            if (const auto* produce = dynamic_cast<const ProduceBind*>(station.Get())) {
                rings.push_back(endAt(*produce->PutItemTouch, produce));
                starts.push_back(rings.back());
            }
            if (const auto* table = dynamic_cast<const DiningTableBind*>(station.Get()))
                tables.push_back(endAt(*table->PutItemTouch, table));
        }
        for (const Ref<TrashCanBind>& can : m_World.GetComponentsInChildren<TrashCanBind>())
            bins.push_back(endAt(*can->GetItemTouch, nullptr));
        ASSERT_FALSE(rings.empty() || counters.empty() || tables.empty() || bins.empty());
        const auto walk = [&](const End& from, const End& to) {
            return WayOnFoot(from.Node->Position(), to.Node->Position(), *to.Touch, from.Touch);
        };
        const auto expectClear = [&](const End& from, const End& to, const std::vector<Vec2>& way) {
            for (const auto& [pad, station] : pads) {
                if (dynamic_cast<const DiningTableBind*>(station) && (station == from.Station || station == to.Station))
                    continue;
                const auto on = std::ranges::find_if(way, [&](const Vec2& feet) {
                    return physics.TouchDistance(*pad, pad->WorldFootprint(), feet) < m_Body.Radius;
                });
                EXPECT_TRUE(on == way.end()) << "from " << from.Node->Path() << " to " << to.Node->Path() << " over "
                                             << pad->Node().Path() << " at " << on->x << ", " << on->y;
            }
        };
        const auto length = [](const std::vector<Vec2>& way) {
            float sum = 0;
            for (size_t i = 1; i < way.size(); ++i) sum += glm::distance(way[i - 1], way[i]);
            return sum;
        };
        const auto expectClearToTheNearest = [&](const End& from, const std::vector<End>& choices) {
            std::vector<Vec2> shortest;
            const End* nearest = nullptr;
            for (const End& to : choices) {
                std::vector<Vec2> way = walk(from, to);
                if (!nearest || length(way) < length(shortest)) nearest = &to, shortest = std::move(way);
            }
            expectClear(from, *nearest, shortest);
        };
        for (const End& ring : rings) expectClearToTheNearest(ring, counters);
        for (const End& table : tables) {
            for (const End& from : starts) expectClear(from, table, walk(from, table));
            expectClearToTheNearest(table, bins);
        }
    }
};

// A level pad takes money from whoever stands on it, whether he means to pay or only passes: a cook who had saved for
// the next room crossed a table's level pad on the walk between the tables and lost it all. The cook's ways in the
// first room cross no level pad: as a new player has the room, and once everything is built round it.
TEST_P(FirstRoomWays, CrossNoLevelPad) {
    ViewTheFloorAsTheGameDoes();
    for (const bool everything : {false, true}) {
        SCOPED_TRACE(everything ? "with everything built" : "as the first room is built");
        BuildTheFirstRoom(everything);
        ExpectTheCooksWaysCrossNoLevelPad(everything, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, FirstRoomWays, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9));

// The worlds whose every room, once everything is built, leaves each table a side for its level pad, and each station
// a place for its own, that the cook's ways there do not pass.
class EveryRoomWays : public FirstRoomWays {};

// The later rooms are met within the first half hour, and their pads take money from a cook who only passes as the
// first room's do: with everything built, the ways from behind every counter and from every ring to every table, from
// each ring to the nearest counter and from each table to the nearest bin cross no level pad.
TEST_P(EveryRoomWays, CrossNoLevelPad) {
    ViewTheFloorAsTheGameDoes();
    BuildTheFirstRoom(true);
    ExpectTheCooksWaysCrossNoLevelPad(true, true);
}

INSTANTIATE_TEST_SUITE_P(Worlds, EveryRoomWays, testing::Values(1));

// The worlds whose courier is come to from the ovens past no level pad, which takes money from whoever only passes,
// and no robots' dock, whose form opens in his way.
class CourierWays : public WorldScene {};

TEST_P(CourierWays, CrossNoLevelPadNorDock) {
    ViewTheFloorAsTheGameDoes();
    for (const bool everything : {false, true}) {
        SCOPED_TRACE(everything ? "with everything built" : "as the first room is built");
        ExpectTheWaysToTheCourierPassClear(everything, true);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, CourierWays, testing::Values(1));

class TableTemplates : public ShippedTables {};

// Seen from above, the room's aisles run slantwise, and a player walks at a table from any side: each table with its
// chairs is walked round, from any side, by one who means to get past it and leans a little either way. A nook between
// two chairs would hold him fast.
TEST_F(TableTemplates, EachIsWalkedRoundFromAnySide) {
    constexpr int Sides = 16;
    constexpr float Start = 3, Stride = 4.f / 60, Lean = 0.1f;
    SceneObject& walker = Spawn("components: {CharacterController: {Radius: 0.5, SkinWidth: 0.12}}");
    CharacterController& body = *walker.GetComponent<CharacterController>();
    for (const char* kind : {"round", "family", "lounge", "parasol", "bar"}) {
        SceneObject& table =
            Spawn(Format("{{use: templates/stations/table_{0}, with: {{id: 1, theme: pizzeria}}}}", kind));
        table.Find("Lock")->SetActive(false);
        table.Find("Unlock")->SetActive(true);
        for (int side = 0; side < Sides; ++side) {
            const float angle = glm::two_pi<float>() * static_cast<float>(side) / Sides;
            const Vec3 out(std::cos(angle), 0, std::sin(angle));
            for (const float lean : {-Lean, Lean}) {
                const Vec3 way = Normalized(-out + Vec3(-out.z, 0, out.x) * lean);
                walker.SetPosition(out * Start);
                for (int i = 0; i < 150; ++i) body.Move(way * Stride);
                EXPECT_LT(glm::dot(walker.Position(), out), -1) << kind << " from " << side << " leaning " << lean;
            }
        }
        table.Destroy();
        Frames();
    }
}

}  // namespace
}  // namespace game
