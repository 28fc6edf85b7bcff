#include "playtest/Autoplayer.h"

#include "characters/common/PathMove.h"
#include "characters/player/ClientCharacterEntity.h"
#include "engine/canvas/Pointer.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/shell/Lauch.h"
#include "game/shell/map/WorldMapEntity.h"
#include "playtest/State.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/ui/AutoAddListenerButton.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/ui/UIForm.h"
#include "ui/widgets/BtnTakeTextComponent.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/scene/TriggerComponent.h"
#include "world/scene/WorldBinds.h"

namespace playtest {
namespace {

using namespace game;

constexpr double LongestLoad = 60;
constexpr double LongestStall = 600;
// How long a timed run plays on past its time to see to a dialog that its last steps opened.
constexpr double LongestDialog = 15;
constexpr double LongestWalk = 30;
constexpr double ReadingSeconds = 0.4;
constexpr double TransitionSeconds = 2;
constexpr double SearchInterval = 0.25;
constexpr float CloseEnough = 0.25f;
// The walkers' paths run nearer to walls than a cook may go who holds a stack out: he stops short of such a corner and
// would push at it for ever. Stopped for that long, less than that far, he aims past it for as long, as a player would.
constexpr double StallSeconds = 1;
constexpr float StalledReach = 0.2f;
constexpr float JoystickPixels = 60;
// The player can not pass a table's chairs, which walkers' paths lead through. It goes round them, and to a place by
// the table where it fits and still reaches the table's trigger, by a little less than its body's radius.
constexpr float FarthestStand = 3;
constexpr float ReachSlack = 0.05f;
constexpr unsigned StraightExits = 0b01010101;

// The walkable place nearest to a station's trigger, or if that is by a chair, the nearest where the player fits.
Vec3 StandingPlaceBy(const SceneObject& place) {
    Navigation& paths = SystemOf<Navigation>();
    const NavGrid* grid = paths.Grid();
    const Vec3 nearest = paths.NearestWalkable(place.Position());
    if (!grid || grid->Cell(grid->NodeAt(nearest)).Tag != static_cast<int>(Lane::Chairs)) return nearest;
    std::vector<Footprint> chairs;
    for (const Ref<BoxCollider>& box : Engine::Current().Scene().FindComponents<BoxCollider>()) {
        const Footprint shape = box->WorldFootprint();
        if (!box->BlocksPaths && box->IsActiveAndEnabled() &&
            shape.DistanceTo(OnFloor(place.Position())) < FarthestStand)
            chairs.push_back(shape);
    }
    const float radius = WorldEntity::Current()->PlayerNode()->GetComponent<CharacterController>()->Radius;
    const Ref<BoxCollider> trigger = place.GetComponent<BoxCollider>();
    const int reach = static_cast<int>(FarthestStand / grid->CellSize());
    const NavNode middle = grid->NodeAt(place.Position());
    const int x = grid->XOf(middle), z = grid->ZOf(middle);
    const CellRange extent = grid->Extent();
    const auto away = [&](const Vec3& point) { return glm::distance(OnFloor(point), OnFloor(place.Position())); };
    std::optional<Vec3> best;
    for (int dz = -reach; dz <= reach; ++dz) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (x + dx < 0 || z + dz < 0 || x + dx >= extent.MaxX || z + dz >= extent.MaxZ) continue;
            // Where walkers may go on in every straight direction, the player fits, unless a chair is in the way.
            const NavNode node = grid->NodeAt(x + dx, z + dz);
            if ((grid->Exits(node) & StraightExits) != StraightExits) continue;
            const Vec2 centre = OnFloor(grid->CentreOf(node));
            if (trigger && trigger->WorldFootprint().DistanceTo(centre) >= radius - ReachSlack) continue;
            if (std::ranges::any_of(chairs, [&](const Footprint& chair) { return chair.DistanceTo(centre) < radius; }))
                continue;
            if (!best || away(grid->CentreOf(node)) < away(*best)) best = grid->CentreOf(node);
        }
    }
    return best.value_or(nearest);
}

// What a player who declines every ad and offer taps, the most urgent first. Failing these, the dialog is closed.
constexpr std::string_view WelcomeButtons[] = {"btn_Guide", "ClaimButton", "btn_Select", "btn_get",
                                               "GetButton", "Btn_Get",     "btn_close",  "btnClose",
                                               "btnNo",     "btn_Ok",      "Close"};

Vec2 ScreenSize() {
    return Vec2(SystemOf<Screen>().Width(), SystemOf<Screen>().Height());
}

// Where a thumb takes the joystick, from the top left: low in the middle, or beside that while a bubble in the world
// that takes the pointer lies there.
constexpr Vec2 JoystickSpots[] = {{0.5f, 0.7f}, {0.5f, 0.8f}, {0.3f, 0.75f}, {0.7f, 0.75f}};

std::optional<Vec2> FreeJoystickSpot() {
    for (const Vec2& share : JoystickSpots) {
        const Vec2 spot = ScreenSize() * share;
        if (!SystemOf<Pointer>().IsOverInterface({spot.x, ScreenSize().y - spot.y})) return spot;
    }
    return std::nullopt;
}

bool IsDialogShown() {
    return !ModalForm().empty();
}

// Changes with every step of the guide, every hire and every upgrade.
int Advancement() {
    const WorldInfo& world = *Lauch::World->WorldInfo;
    const UpgradeOfficeInfo& office = *world.UpgradeOfficeInfo;
    int sum = world.WorldID + office.Level_Capacity->Level() + office.Level_MoveSpeed->Level() +
              office.Level_IncomeInfo->Level();
    for (const HireInfo* hire : world.HRRoomInfo->HireInfoList)
        sum += hire->UnlockData->IsUnlocked() + hire->GetAllLevel();
    return sum + static_cast<int>(std::ranges::count_if(world.AllGameEventList, &GameEventInfo::IsFinished));
}

// Whether the straight way from one place to another is all floor that can be walked on.
bool IsClearWay(Navigation& paths, Vec2 from, Vec2 to) {
    constexpr float Step = 0.25f;
    const float length = glm::distance(from, to);
    for (float along = 0; along <= length; along += Step) {
        const Vec2 place = from + (to - from) * (length > 0 ? along / length : 0.f);
        if (glm::distance(OnFloor(paths.NearestWalkable(Vec3(place.x, 0, place.y))), place) > Step) return false;
    }
    return true;
}

// Where a stalled player aims instead of the path's next corner: the furthest corner that he sees over floor that can
// be walked on, or else the one after the next. Along a wall the walkers' corners lie nearer to it than the stack that
// he holds out lets him come, each a little way on and in, so that he aims into the wall at a slant and stands shaking
// by its end; a corner further along it he walks to as a player who pushes along the wall does.
Vec3 FurthestInSight(const std::vector<Vec3>& path, const Vec3& here) {
    Navigation& paths = SystemOf<Navigation>();
    for (size_t i = path.size() - 1; i > 1; --i) {
        if (IsClearWay(paths, OnFloor(here), OnFloor(path[i]))) return path[i];
    }
    return path[1];
}

bool HasDesk() {
    return std::ranges::any_of(Lauch::World->WorldInfo->CashierDeskInfoList, &CashierDeskInfo::IsUnlocked);
}

bool HasSold() {
    return std::ranges::any_of(Lauch::World->WorldInfo->CashierDeskInfoList,
                               [](const CashierDeskInfo* desk) { return desk->SaveCollectGold->Value() > 0; });
}

}  // namespace

std::optional<Vec3> RoundAPad(const Vec3& here, const Vec3& ahead, const SceneObject* errand, float radius) {
    constexpr float Step = 0.25f, Sample = 0.05f, Margin = 0.15f, ErrandsOwn = 1.5f;
    const Vec2 from = OnFloor(here), to = OnFloor(ahead);
    const float length = glm::distance(from, to);
    if (length < Step) return std::nullopt;
    const Vec2 along = (to - from) / length, side(-along.y, along.x);
    Navigation& paths = SystemOf<Navigation>();
    const Physics& physics = SystemOf<Physics>();
    WorldEntity& world = *WorldEntity::Current();
    std::vector<Ref<BoxCollider>> inTheWay;
    for (const Ref<ProgressUIBind>& pad : world.Node().GetComponentsInChildren<ProgressUIBind>()) {
        if (pad->UI->IsActiveInHierarchy() && pad->UI.Get() != errand)
            inTheWay.push_back(pad->UI->GetComponent<BoxCollider>());
    }
    // Empty hands fill with whatever a station that hands out food holds out in passing, and full hands take no plates.
    if (world.ClientCharacterEntity->itemEntities.empty()) {
        for (const Ref<TriggerComponent>& trigger : world.Node().GetComponentsInChildren<TriggerComponent>()) {
            const Ref<ITouchPutOutItemInterface> station = trigger->SendTarget.As<ITouchPutOutItemInterface>();
            if (station && &trigger->Node() != errand && trigger->IsActiveAndEnabled() &&
                station->GetOperate(*trigger) == Operate::GetItem &&
                station->GetTouchPutItemType() != ProduceItemType::Rubbish && station->CanGetItem())
                inTheWay.push_back(trigger->Node().GetComponent<BoxCollider>());
        }
    }
    for (const Ref<BoxCollider>& box : inTheWay) {
        if (!box) continue;
        const Footprint shape = box->WorldFootprint();
        const auto away = [&](const Vec2& point) { return physics.TouchDistance(*box, shape, point); };
        const float clear = radius + Margin;
        // Whoever stands on it already walks on, and the errand's own place may lie beside it.
        if (away(from) < radius || (errand && away(OnFloor(errand->Position())) < ErrandsOwn)) continue;
        std::optional<float> crossing;
        for (float at = 0; at <= length && !crossing; at += Step) {
            if (away(from + along * at) < clear) crossing = at;
        }
        if (!crossing) continue;
        // A pad is touched on ground with square corners, and a little further toward the viewer; a take point raised
        // on a counter from further in front of it. The place beside either lies as near beyond all that as lets both
        // legs keep clear of it.
        const auto keepsClear = [&](const Vec2& start, const Vec2& end) {
            for (float share = 0; share <= 1; share += Sample) {
                if (away(start + (end - start) * share) < radius) return false;
            }
            return away(end) >= radius;
        };
        const float inFront = std::max(box->ViewerReach, 0.f), behind = physics.BehindReach(*box);
        const Vec2 middle = shape.Center + physics.TowardViewer * ((inFront - behind) / 2);
        const float nearest = glm::length(shape.HalfSize + clear), farthest = nearest + inFront + behind;
        const float nearer = glm::dot(from + along * *crossing - middle, side) >= 0 ? 1.f : -1.f;
        for (const float sign : {nearer, -nearer}) {
            for (float reach = nearest; reach <= farthest + Step; reach += Step) {
                const Vec2 round = middle + side * (sign * reach);
                if (!keepsClear(from, round) || !keepsClear(round, to)) continue;
                if (IsClearWay(paths, from, round) && IsClearWay(paths, round, to))
                    return Vec3(round.x, here.y, round.y);
                break;
            }
        }
    }
    return std::nullopt;
}

Autoplayer::Autoplayer(Driver& driver, Spending spending) : m_Driver(driver), m_Errands(spending) {
    if (!driver.WaitUntil([] { return Lauch::World && Lauch::World->WorldInfo; }, LongestLoad)) {
        throw Error("The game does not load.");
    }
}

void Autoplayer::PlayFor(double seconds) {
    for (const double end = m_Driver.Time() + seconds; m_Driver.Time() < end;) Act();
    // It leaves the screen clear, so that the next command taps the HUD and not a form that opened or is closing as
    // it ends (a pad's, a guest's order, a level-up), nor one that a pad he is paying at opens once it is paid.
    const auto isDialogSeen = [] {
        return std::ranges::any_of(Lauch::UI->ShowingForms(),
                                   [](const Ref<UIForm>& form) { return form && form->IsDialog(); });
    };
    const auto isPaying = [] {
        const Ref<WorldEntity> world = WorldEntity::Current();
        if (!world) return false;
        return std::ranges::any_of(world->Node().GetComponentsInChildren<TouchProgressComponent>(),
                                   [](const Ref<TouchProgressComponent>& pad) {
                                       return pad->PickUpTarget && pad->SendTarget && pad->SendTarget->CanAddValue();
                                   });
    };
    for (const double end = m_Driver.Time() + LongestDialog; (isDialogSeen() || isPaying()) && m_Driver.Time() < end;)
        Act();
    LetGo();
}

void Autoplayer::PlayToLevel(int level) {
    PlayUntil([level] { return Lauch::World->WorldInfo->LevelInfo->Level->Value() >= level; });
}

void Autoplayer::PlayToWorld(int worldID) {
    m_WantedWorld = worldID;
    PlayUntil([worldID] { return WorldEntity::Current() && WorldEntity::Current()->Data->WorldID == worldID; });
    m_WantedWorld = 0;
}

void Autoplayer::PlayUntil(const std::function<bool()>& isReached) {
    double lastAdvance = m_Driver.Time();
    // A finished step starts the next in the frame after.
    std::optional<std::string> running;
    m_WatchesForSale = !m_FirstSale && !HasDesk();
    for (int done = Advancement(); !isReached(); Act()) {
        WatchForFirstSale();
        const double wait = m_Driver.Time() - lastAdvance;
        if (!running) running = RunningSteps();
        if (wait > m_LongestWait) {
            m_LongestWait = wait;
            m_LongestWaitFor = *running;
        }
        if (const int now = Advancement(); std::exchange(done, now) != now) {
            lastAdvance = m_Driver.Time();
            running.reset();
        }
        if (wait <= LongestStall) continue;
        LetGo();
        throw Error(Predicament());
    }
    LetGo();
}

void Autoplayer::WatchForFirstSale() {
    if (!m_WatchesForSale || !HasSold()) return;
    m_FirstSale = m_Driver.Time();
    m_WatchesForSale = false;
}

void Autoplayer::Act() {
    if (m_Driver.Time() >= m_NextLookAt) {
        if (Travel() || AnswerDialog()) return;
        m_NextLookAt = m_Driver.Time() + ReadingSeconds;
    }
    if (WorldEntity::Current() && Camera::Main() && Lauch::Cinema->CanMove()) return RunErrand();
    LetGo();
    m_Driver.Frames();
}

bool Autoplayer::AnswerDialog() {
    // The guide's mask is no dialog, but it too keeps the joystick from being taken.
    if (!IsDialogShown() && FreeJoystickSpot()) return false;
    LetGo();
    m_Driver.Wait(ReadingSeconds);

    const std::vector<Pointer::Tappable> buttons = SystemOf<Pointer>().TappableControls();
    const auto tapFirst = [&](auto isWanted) {
        const auto found =
            std::ranges::find_if(buttons, [&](const auto& each) { return isWanted(each.Control->Node()); });
        if (found != buttons.end()) TapAt(found->ScreenPoint);
        return found != buttons.end();
    };
    const auto isPurchase = [&](const SceneObject& button) {
        const Ref<BtnTakeTextComponent> price = button.GetComponent<BtnTakeTextComponent>();
        return m_Errand && button.Name == m_Errand->Purchase && price && price->Interactable();
    };
    if (tapFirst(isPurchase)) {
        m_Errand.reset();
        return true;
    }
    for (const std::string_view name : WelcomeButtons) {
        if (tapFirst([&](const SceneObject& button) { return button.Name == name; })) return true;
    }
    tapFirst([](const SceneObject& button) {
        const Ref<AutoAddListenerButton> listener = button.GetComponent<AutoAddListenerButton>();
        return listener && listener->listenerType == ListenerType::Close;
    });
    return true;
}

bool Autoplayer::Travel() {
    const int current = Lauch::World->CurrentWorldID->Value();
    const int destination = std::min(m_WantedWorld, Lauch::World->MaxWorldID->Value());
    const Ref<WorldMapEntity> map = Lauch::Entity->GetEntity<WorldMapEntity>();
    // A notice over the map, such as that of a world still locked, is answered first.
    if (IsDialogShown() || (!map && (destination <= current || !m_Driver.CanTap("btn_Map")))) return false;
    LetGo();
    const std::string button = !map ? "btn_Map" : destination > current ? Format("btn_World{0}", destination) : "Close";
    if (m_Driver.CanTap(button)) {
        m_Driver.Tap(button);
        m_Driver.Wait(TransitionSeconds);
    } else if (const Ref<SceneObject> stage = map ? map->Node().FindBelow(button) : nullptr) {
        // Drags it to the middle, from a place off every button: a drag that begins on a world's button ends in a
        // click on it.
        const Vec2 middle = ScreenSize() / 2.f;
        const Vec2 seen(map->Node().GetComponentInChildren<Camera>()->WorldToScreenPoint(stage->Position()));
        const Vec2 way = -Normalized(seen - middle) * Vec2(1, -1) * middle.x / 2.f;
        Vec2 start = middle;
        for (const float along : {0.f, 0.25f, -0.25f, 0.5f, -0.5f}) {
            start = middle + Vec2(0, along * middle.y);
            if (!SystemOf<Pointer>().IsOverInterface(start) && !SystemOf<Pointer>().IsOverInterface(start + way)) break;
        }
        m_Driver.Press(start);
        m_Driver.Move(start + way);
        m_Driver.Release();
    } else {
        return false;
    }
    return true;
}

void Autoplayer::RunErrand() {
    const double now = m_Driver.Time();
    if (!m_Errand || !m_Errand->Place || now > m_GiveUpAt || m_Errand->IsDone()) {
        m_Errand = m_Errands.Choose(now);
        m_GiveUpAt = now + LongestWalk;
        m_NextSearchAt = now;
    }
    if (!m_Errand) {
        LetGo();
        return m_Driver.Wait(SearchInterval);
    }

    const Vec3 here = WorldEntity::Current()->PlayerNode()->Position();
    if (now >= m_NextSearchAt) {
        m_NextSearchAt = now + SearchInterval;
        Navigation& paths = SystemOf<Navigation>();
        paths.FindPath(here, StandingPlaceBy(*m_Errand->Place), PlayersPenalties(), m_Path);
        const float radius = WorldEntity::Current()->PlayerNode()->GetComponent<CharacterController>()->Radius;
        if (!m_Path.empty()) {
            if (const std::optional<Vec3> round = RoundAPad(here, m_Path.front(), m_Errand->Place.Get(), radius)) {
                m_Path.insert(m_Path.begin(), *round);
            }
        }
    }
    while (!m_Path.empty() && glm::distance(OnFloor(here), OnFloor(m_Path.front())) < CloseEnough) {
        m_Path.erase(m_Path.begin());
    }
    // The player is broader than the walkers that the paths are made for, and may not get right to the end.
    if (m_Path.empty() || glm::distance(OnFloor(here), OnFloor(m_Path.back())) < 3 * CloseEnough) {
        m_GiveUpAt = std::min(m_GiveUpAt, now + m_Errand->Patience);
    }
    if (now >= m_StallCheckAt) {
        if (m_HoldsJoystick && glm::distance(OnFloor(here), OnFloor(m_StallFrom)) < StalledReach)
            m_AimPastUntil = now + StallSeconds;
        m_StallFrom = here;
        m_StallCheckAt = now + StallSeconds;
    }
    if (!m_Path.empty())
        return SteerTowards(
            (now < m_AimPastUntil && m_Path.size() > 1 ? FurthestInSight(m_Path, here) : m_Path.front()) - here);
    LetGo();
    m_Driver.Frames();
}

void Autoplayer::SteerTowards(const Vec3& way) {
    if (!std::exchange(m_HoldsJoystick, true)) {
        m_JoystickSpot = FreeJoystickSpot().value_or(ScreenSize() * JoystickSpots[0]);
        return m_Driver.Press(m_JoystickSpot);
    }
    const Vec3 seen = FromEuler({0, -Camera::Main()->Node().EulerAngles().y, 0}) * way;
    m_Driver.Move(m_JoystickSpot + Normalized(Vec2(seen.x, -seen.z)) * JoystickPixels);
}

void Autoplayer::LetGo() {
    if (std::exchange(m_HoldsJoystick, false)) m_Driver.Release();
}

void Autoplayer::TapAt(Vec2 screenPoint) {
    m_Driver.Press({screenPoint.x, ScreenSize().y - screenPoint.y});
    m_Driver.Release();
}

std::string Autoplayer::Predicament() const {
    const std::string errand =
        m_Errand && m_Errand->Place ? Format("{0} at {1}", m_Errand->Purpose, m_Errand->Place->Path()) : "none";
    return Format("Nothing has advanced for {0} seconds. Waiting for: {1}. Errand: {2}. State: {3}. {4}", LongestStall,
                  RunningSteps(), errand, StateOf(m_Driver), WorldEntity::Current() ? Whereabouts() : "");
}

}  // namespace playtest
