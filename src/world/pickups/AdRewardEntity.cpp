#include "world/pickups/AdRewardEntity.h"

#include "base/Random.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "progression/buffs/DataBuff.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/general/PlayerAttention.h"
#include "ui/rewards/UIAdReward.h"
#include "ui/widgets/CustomLabel.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/scene/TriggerComponent.h"

namespace game {
namespace {

constexpr float PopSeconds = 0.4f;
// How far the look of a pickup reaches round its middle, and how high it stands.
constexpr float SeenReach = 0.6f;
constexpr float SeenHeight = 1.2f;
constexpr float FirstScale = 0.4f;

// The spawn points on which a pickup stands.
struct TakenPoints {
    std::vector<int> useIndexList;
};

float DrawWait(AdRewardType type) {
    return type == AdRewardType::Money ? Random::Range(10.f, 15.f) : 60 + Random::Range(10.f, 30.f);
}

float DrawLifetime() {
    return static_cast<float>(30 + Random::Range(-5, 5));
}

// From the first row for that station, whichever world it is of.
std::optional<double> CostOf(const GameEventConfigInfo& step) {
    const auto isForStation = [&](const auto& row) {
        return row.ModuleType == step.ModuleType && row.ModuleID == step.UserData;
    };
    if (step.GameEventType == GameEventType::Unlock) {
        const Ref row = Lauch::DataTable->FindRow<UnlockModuleConfigInfo>(isForStation);
        return row ? std::optional(row->UnlockCost) : std::nullopt;
    }
    const int level = step.GameEventType == GameEventType::Level ? 0 : 1;
    const Ref row = Lauch::DataTable->FindRow<LevelModuleConfigInfo>(
        [&](const auto& each) { return isForStation(each) && each.Lv == level; });
    return row ? std::optional(row->LevelCost) : std::nullopt;
}

// As much as the player's next purchase costs.
double MoneyOnOffer(const WorldInfo& world) {
    using enum GameEventType;
    const auto next = std::ranges::find_if(world.AllGameEventList, [](const Ref<GameEventInfo>& step) {
        const GameEventType type = step->configInfo->GameEventType;
        return step->IsRunning() && (type == Unlock || type == Level || type == Level2);
    });
    if (const auto cost = next == world.AllGameEventList.end() ? std::nullopt : CostOf(*(*next)->configInfo))
        return *cost;
    return world.LevelInfo->Level->Value() * Random::Range(0, 10) * 10 + 100;
}

}  // namespace

AdRewardData* AdRewardData::Create(game::GameEventInfo& gameEventInfo) {
    auto* data = ReferencePool::Acquire<AdRewardData>();
    data->GameEventInfo = &gameEventInfo;
    return data;
}

void AdRewardEntity::OnInit(const UserData& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    BindComponent->TouchWork->SendTarget = this;
}

void AdRewardEntity::OnShow(const UserData& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    Data = &userData.Get<AdRewardData>();
    State = Data->GameEventInfo->IsFinished() ? StateType::Active : StateType::Inactive;
    Subscribe({this, &AdRewardEntity::OnGameEventFinish});
    Subscribe({this, &AdRewardEntity::OnGetAdReward});
    mutualData = MutualData::Create(BindComponent->ADRewardObjs);
    ShowActiveState();
}

void AdRewardEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    ShowActiveState();
    ReferencePool::ReleaseIfHeld(Data);
    ReferencePool::ReleaseIfHeld(mutualData);
    ReferencePool::ReleaseIfHeld(timeKeepData);
}

void AdRewardEntity::OnUpdate(float, float) {
    if (State == StateType::Active) return Wait();
    if (State != StateType::Show) return;
    // Its half minute counts only while it can be taken: one that had come while a form or an ad held the screen, or
    // while the restaurant was out of sight behind the map, had run out by the time the player walked to it, and
    // vanished as he came. Its own form holds it too.
    const Ref<Camera> camera = Camera::Main();
    if (!camera || IsScreenOccupied()) timeKeepData->StartTime += Time::Delta();
    if (timeKeepData->Progress() == 1) return Disappear();
    if (camera) {
        // Judged at its full size, once it has popped up.
        if (m_WaitsToBeSteppedOn && Node().LocalScale().x >= 1 && !IsUnderThePlayer()) m_WaitsToBeSteppedOn = false;
        // It lies in the world where the camera happens to bring it, and under a button it is seen through the
        // button, as a goal of the guide is.
        SystemOf<CanvasSystem>().AddFocus(SeenOnScreen(*camera));
    }
}

Rect AdRewardEntity::SeenOnScreen(const Camera& camera) const {
    const Vec3 at = Node().Position(), reach(SeenReach, 0, SeenReach);
    return CanvasSystem::BoxOnScreen(camera, at - reach, at + reach + Vec3(0, SeenHeight, 0));
}

void AdRewardEntity::OpenUI() {
    if (State != StateType::Show || m_WaitsToBeSteppedOn || std::exchange(isOpen, true)) return;
    Lauch::UI->OpenUIForm<UIAdReward>(
        AdRewardInfoData::Create(BindComponent->AdRewardType, rewardValue, currentChooseIndex));
}

void AdRewardEntity::GM_ShowReward() {
    if (State == StateType::Active) Appear();
}

void AdRewardEntity::OnGameEventFinish(const GameEventFinishEventArg& e) {
    if (State == StateType::Inactive && e.GameEventID == Data->GameEventInfo->GameEventID) State = StateType::Active;
}

void AdRewardEntity::OnGetAdReward(const GetAdRewardEventArg& e) {
    if (State == StateType::Show && e.AdRewardType == BindComponent->AdRewardType) Disappear();
}

void AdRewardEntity::Wait() {
    const AdRewardType type = BindComponent->AdRewardType;
    if (type == AdRewardType::Speed && Lauch::Buff->CheckActive(BuffType::Speed)) return;
    if (type == AdRewardType::Capacity && Lauch::Buff->CheckActive(BuffType::Capacity)) return;
    if (!timeKeepData) timeKeepData = TimeKeepData::Create(DrawWait(type), true);
    if (timeKeepData->Progress() == 1) Appear();
}

// Without a free point it goes on waiting.
void AdRewardEntity::Appear() {
    Tween::CompleteAll(Node());
    currentUseIndex = FreeSpawnPoint();
    if (!currentUseIndex) return;
    RunState<TakenPoints>().useIndexList.push_back(*currentUseIndex);

    State = StateType::Show;
    ReferencePool::ReleaseIfHeld(timeKeepData);
    timeKeepData = TimeKeepData::Create(DrawLifetime(), true);
    Node().SetPosition(WorldEntity::Current()->AdSpawnPoints.at(*currentUseIndex)->Node().Position());
    // One that comes where the player stands waits for him to step off and back on: opened at once, its form would
    // take the drag he is in, and open again the moment he had closed the last one's.
    Node().SetLocalScale(Vec3(1));
    m_WaitsToBeSteppedOn = IsUnderThePlayer();
    Node().SetLocalScale(Vec3(FirstScale));
    Node().SetActive(true);
    Tween::Scale(Node(), 1, PopSeconds);
    ShowRewardInfo();
}

bool AdRewardEntity::IsUnderThePlayer() const {
    const Ref<SceneObject> player = WorldEntity::Current()->PlayerNode();
    const Ref<CapsuleCollider> body = player ? player->GetComponent<CapsuleCollider>() : nullptr;
    const Ref<BoxCollider> touch = BindComponent->TouchWork->Node().GetComponent<BoxCollider>();
    if (!body || !touch) return false;
    const Vec3 feet = player->Position();
    return SystemOf<Physics>().TouchDistance(*touch, touch->WorldFootprint(), {feet.x, feet.z}) <
           body->WorldShape().Radius;
}

void AdRewardEntity::Disappear() {
    ReferencePool::ReleaseIfHeld(timeKeepData);
    State = StateType::Active;
    Tween::Scale(Node(), 0, PopSeconds).OnComplete({this, &AdRewardEntity::ShowActiveState});
}

void AdRewardEntity::ShowActiveState() {
    std::erase(RunState<TakenPoints>().useIndexList, std::exchange(currentUseIndex, std::nullopt));
    isOpen = false;
    Node().SetActive(false);
}

// Money appears as near to the player as it can, the others anywhere.
std::optional<int> AdRewardEntity::FreeSpawnPoint() const {
    const WorldEntity& world = *WorldEntity::Current();
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(world.AdSpawnPoints); ++i) {
        if (Lauch::World->WorldInfo->AreaInfoList.at(world.AdSpawnPoints[i]->ID - 1)->IsUnlocked())
            candidates.push_back(i);
    }
    if (BindComponent->AdRewardType == AdRewardType::Money) {
        const Vec3 player = world.PlayerNode()->Position();
        std::ranges::stable_sort(
            candidates, {}, [&](int i) { return glm::distance(world.AdSpawnPoints[i]->Node().Position(), player); });
    } else {
        std::ranges::rotate(candidates, candidates.begin() + Random::Range(0, static_cast<int>(candidates.size())));
    }
    for (const int candidate : candidates) {
        if (std::ranges::count(RunState<TakenPoints>().useIndexList, candidate) == 0) return candidate;
    }
    return std::nullopt;
}

void AdRewardEntity::ShowRewardInfo() {
    const WorldInfo& world = *Lauch::World->WorldInfo;
    const auto offerBuff = [this](float ratio) {
        rewardValue = Lauch::App->AdRewardBuffTime;
        BindComponent->lb_Value->SetText(Format("{0}%", ratio * 100));
    };
    switch (BindComponent->AdRewardType) {
        case AdRewardType::Money:
            currentChooseIndex = mutualData->RandomShow();
            rewardValue = MoneyOnOffer(world);
            return BindComponent->lb_Value->SetText(BigNumber(rewardValue).ToString());
        case AdRewardType::Speed:
            currentChooseIndex =
                world.LevelInfo->CheckTypeIsOpen(LevelUnlockType::NewVehicle) ? mutualData->RandomShow() : 0;
            mutualData->ShowObj(currentChooseIndex);
            return offerBuff(Lauch::App->SpeedupRatio);
        case AdRewardType::Capacity: return offerBuff(Lauch::App->CapacityRatio);
    }
    Log::Error("AdRewardType:{0} is not deal", BindComponent->AdRewardType);
}

}  // namespace game
