/*
 * Holds one saved end time: a charge sets it to now plus the charge's length, by default the app's
 * AdRobotTime.
 */
#include "progression/robots/ClearBotManager.h"

#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"

namespace game {

ClearBotManager* ClearBotManager::Create(IDataNode* parentNode) {
    auto* manager = DataNodeVariable::Create<ClearBotManager>(ConstClassValue::ClearBotManagerStr, parentNode);
    manager->Init();
    return manager;
}

void ClearBotManager::Init() {
    // 0 is long past, so GetLeftTime() gives 0 before the first charge.
    EndTime = BindableTimeSave::Create("EndTime", 0, SelfDataNode());
}

void ClearBotManager::AddOnceTime() {
    AddOnceTime(Lauch::App->AdRobotTime);
}

}  // namespace game
