/*
 * Decides in Init whether a round runs: a closed feature opens once MayOpen agrees, an expired
 * round is restarted from the present time, and a running one is rebuilt from its saved start
 * time. The open flag and the start time are saved values; the round object is created from them.
 */
#include "progression/delivery/DeliveryManager.h"

#include "game/common/ConstClassValue.h"
#include "progression/GameLinks.h"

namespace game {
namespace {

constexpr int OpeningLevel = 5;

bool MayOpen() {
    const Ref<LevelInfo> level = links::FirstWorldLevel();
    if (Lauch::App->IsFirstTest || links::IsFirstLogin() || !level) return false;
    // A second world is enough whatever the first world's level is. Without one, level 4 is
    // refused and level 5 passes.
    return links::HasSecondWorld() || links::LevelOf(*level) >= OpeningLevel;
}

}  // namespace

DeliveryManager* DeliveryManager::Create(IDataNode* parentNode) {
    auto* manager = DataNodeVariable::Create<DeliveryManager>(ConstClassValue::DeliveryManagerStr, parentNode);
    manager->Init();
    return manager;
}

void DeliveryManager::Init() {
    DeliveryAllInfo = nullptr;
    StartTime = BindableTimeSave::Create(ConstClassValue::StartTimeStr, 0, SelfDataNode());
    IsOpenInfo = BindableBoolSave::Create(ConstClassValue::IsOpen, false, SelfDataNode());
    if (!IsOpenInfo->Value()) {
        // The saved flag stays false and the round stays null, so a later Init asks again.
        if (!MayOpen()) return;
        IsOpenInfo->SetValue(true);
        StartDelivery();
    } else if (TimedRound::HasExpired(StartTime->Value(), Lauch::App->DeliveryDuration)) {
        StartDelivery();
    } else {
        DeliveryAllInfo = DeliveryAllInfo::Create(StartTime->Value(), SelfDataNode());
    }
}

void DeliveryManager::StartDelivery() {
    // Set before the round is created, because the next line reads it back as the round's start.
    StartTime->SetValue(Clock::UtcNow());
    DeliveryAllInfo = DeliveryAllInfo::Create(StartTime->Value(), SelfDataNode());
}

void DeliveryManager::DebugStartDelivery() {
    IsOpenInfo->SetValue(true);
    StartDelivery();
}

}  // namespace game
