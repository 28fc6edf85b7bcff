/*
 * Answers both chances through one shared rule that looks at the world's unlock, then at a saved
 * flag, then at the configured value. Sleep and photo have a flag each, so using up one first time
 * leaves the other due.
 */
#include "progression/guests/DisturbingCustomerManager.h"

#include "game/common/ConstClassValue.h"
#include "progression/GameLinks.h"

namespace game {

DisturbingCustomerManager* DisturbingCustomerManager::Create(IDataNode* parentNode, Ref<game::LevelInfo> levelInfo) {
    auto* manager =
        DataNodeVariable::Create<DisturbingCustomerManager>(ConstClassValue::DisturbingCustomerManagerStr, parentNode);
    manager->LevelInfo = levelInfo;
    manager->Init();
    return manager;
}

void DisturbingCustomerManager::Init() {
    HasFirstSleep = BindableBoolSave::Create("HasFirstSleep", true, SelfDataNode());
    HasFirstPhoto = BindableBoolSave::Create("HasFirstPhoto", true, SelfDataNode());
}

float DisturbingCustomerManager::GetSleepProbability() {
    return Probability(*HasFirstSleep, Lauch::App->SleepCustomerProbability);
}

float DisturbingCustomerManager::GetPhotoProbability() {
    return Probability(*HasFirstPhoto, Lauch::App->PhotoCustomerProbability);
}

float DisturbingCustomerManager::Probability(BindableBoolSave& isFirstDue, float usual) const {
    // Returns before the flag is touched, so asking while the feature is locked does not use up
    // the first time.
    if (!links::HasOpened(*LevelInfo, LevelUnlockType::DisturbingCustomer)) return 0;
    if (!isFirstDue.Value()) return usual;
    // With a usual chance of 0.2, the calls after the unlock give 1, 0.2, 0.2 and so on.
    isFirstDue.SetValue(false);
    return 1;
}

}  // namespace game
