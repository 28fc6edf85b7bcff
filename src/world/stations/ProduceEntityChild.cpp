/*
 * Makes food at a steady pace until the machine is full, and shares out fetching among machines of
 * one kind. In LeiSure, OnUpdate refreshes the hum, checks the capacity, runs the timer and calls
 * ShowProduceItem when it is up. Items wait in itemEntities, whose size decides through IsFull
 * whether work goes on. NextInTurn is the way in for tasks that need a machine to fetch from.
 */
#include "world/stations/ProduceEntityChild.h"

#include "engine/animation/ClipPlayer.h"
#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "progression/dress/DataDress.h"
#include "tarnikhost/sound/SoundComponent.h"
#include "world/WorldEntity.h"

namespace game {
namespace {

// Only the first machine of each kind hums.
constexpr int HummingOvenID = 1;
// RefreshSound compares these with ModuleID, so a machine with another ID stays silent.
constexpr int HummingJuicerID = 3;
constexpr float Earshot = 5;
constexpr float HumVolume = 0.1f;
constexpr float HumFadeTime = 0.5f;
constexpr float CustomCapacityFactor = 10;

// Lives in the run's state, so the turn carries over from one call of NextInTurn to the next,
// whichever item type is asked for.
struct Turns {
    size_t CurrentIndex = 0;
    std::vector<Ref<ProduceEntityChild>> Candidates;
};

}  // namespace

ProduceEntityChild* ProduceEntityChild::NextInTurn(ProduceItemType itemType) {
    auto& [turn, machines] = RunState<Turns>();
    WorldEntity::Current()->GetEntitiesChild<ProduceEntityChild>(
        [itemType](const ProduceEntityChild& machine) {
            return machine.Data->ProduceItemType == itemType && machine.State == ModuleWorkType::LeiSure;
        },
        &machines);
    if (machines.empty()) return nullptr;
    // The number of candidates differs from call to call, so the turn is wrapped before use: a
    // turn of 3 with two machines picks index 1. The increment afterwards may reach the size,
    // which the next call wraps again.
    turn %= machines.size();
    return machines[turn++];
}

void ProduceEntityChild::OnShow(const UserData& userData) {
    BaseModuleChild::OnShow(userData);
    animations = Root->GetComponentsInChildren<ClipPlayer>(Search::All);
    BindComponent->PutItemTouch->SendTarget = this;
    BindComponent->MaxObj->SetActive(false);
}

void ProduceEntityChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseModuleChild::OnUpdate(elapseSeconds, realElapseSeconds);
    if (State != ModuleWorkType::LeiSure) return;
    // This comes before the check for a full machine, so a full one keeps humming.
    RefreshSound();

    const bool isFull = IsFull();
    BindComponent->MaxObj->SetActive(isFull);
    // The timer was released before the last items came out, and no new one starts while the
    // machine is full. Once something is taken, a whole new cycle begins.
    if (isFull) return;

    if (!workTimeKeepData) {
        // The bonus divides the time: 6 seconds with a bonus of 0.5 become 6 / 1.5 = 4.
        const float haste = 1 + Lauch::Dress->GetDressAblityValue(DressAblityType::ProduceSpeed);
        workTimeKeepData = TimeKeepData::Create(LevelInfo().GetGrowUpValue(ConstClassValue::Level_Speed) / haste, true);
    }
    if (workTimeKeepData->Progress() < 1) return;
    ReferencePool::ReleaseIfHeld(workTimeKeepData);
    ShowProduceItem(Data->CreateOneCount());
}

void ProduceEntityChild::Clear() {
    BaseModuleChild::Clear();
    ReferencePool::ReleaseIfHeld(workTimeKeepData);
    StopSound(0);
}

bool ProduceEntityChild::IsFull() {
    float capacity = LevelInfo().GetGrowUpValue(ConstClassValue::Level_Capacity);
    // With CustomProduce on, a ProduceMaxCount other than 0 replaces the level's capacity, and 0
    // multiplies it by ten, so 8 becomes 80.
    if (const Tuning& tuning = *Lauch::App; tuning.CustomProduce) {
        capacity =
            tuning.ProduceMaxCount != 0 ? static_cast<float>(tuning.ProduceMaxCount) : capacity * CustomCapacityFactor;
    }
    return static_cast<float>(itemEntities.size()) >= capacity;
}

void ProduceEntityChild::ShowProduceItem(int count) {
    for (ClipPlayer* animation : animations) {
        // The list can hold players on inactive nodes; only those that are active in the scene are
        // played.
        if (animation->Node().IsActiveInHierarchy()) animation->Play();
    }
    const ProduceItemType food = Data->ProduceItemType;
    const Vec3 base = BindComponent->PutItemPlace->Node().Position();
    // The capacity is checked again for each item. With 9 of 10 places taken and a count of 3, one
    // item appears and the other two are dropped.
    for (; count > 0 && !IsFull(); --count) {
        itemEntities.push_back(ItemEntity::Show(food, base + StackOffset(food, itemEntities.size())));
    }
}

void ProduceEntityChild::RefreshSound() {
    const bool isOven = Data->ModuleID == HummingOvenID;
    if (!isOven && Data->ModuleID != HummingJuicerID) return;
    // Called on every frame out of earshot, which is harmless because StopSound does nothing
    // without a held ID.
    if (DistanceToPlayer() >= Earshot) return StopSound(HumFadeTime);
    if (soundID) return;

    PlaySoundParams* params = PlaySoundParams::Create();
    params->Loop = true;
    params->VolumeInSoundGroup = HumVolume;
    params->FadeInSeconds = HumFadeTime;
    soundID =
        Lauch::Sound->PlaySound(isOven ? ConstClassValue::PizzaProduceSound : ConstClassValue::FruitJuiceProduceSound,
                                ConstClassValue::EffectGroup, params);
}

void ProduceEntityChild::StopSound(float fadeSeconds) {
    // The ID is cleared as it is read, so one sound is stopped once and RefreshSound can start a
    // new one when the player returns.
    if (const std::optional<int> sound = std::exchange(soundID, std::nullopt))
        Lauch::Sound->StopSound(*sound, fadeSeconds);
}

}  // namespace game
