/*
 * Runs the lock sign of an area and what happens when its unlock info changes. OnShow looks up the
 * observe event and the parts of the sign, and ShowLevelTip then decides on each update whether
 * the sign is visible and which face it has. A change of the unlock info goes to the base and
 * refreshes the world's areas, except in one area, where the estate agent is called instead.
 */
#include "world/stations/AreaEntityChild.h"

#include "characters/agent/RealEstateAgentEntity.h"
#include "engine/scene/Camera.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuideSpecialOrder.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/model/LevelInfo.h"

namespace game {
namespace {

// Compared with Data->ModuleID, so it is the ID of an area and not a level.
constexpr int AreaOfTheEstateAgent = 5;

}  // namespace

void AreaEntityChild::OnShow(const UserData& userData) {
    BaseModuleChild::OnShow(userData);
    observeGameEventInfo =
        Lauch::World->WorldInfo->GameEventFor(GameEventType::Observe, ModuleType::Area, Data->ModuleID);
    BindComponent->lb_level->SetText(ToText(Data->GetAreaUnlockLevel()));
    const SceneObject& sign = *BindComponent->LockTip;
    // The parts are collected anew on each show; without this a second show would list them twice.
    m_LevelAhead.clear();
    for (const char* ahead : {"Padlock", "Face/Word", "Face/Level"}) {
        // A part that the sign lacks is left out, so ShowLevelTip can use the list without
        // checking for null.
        if (const Ref<SceneObject> part = sign.Find(ahead)) m_LevelAhead.push_back(part);
    }
    m_Soon = sign.Find("Face/Soon");
    // Sets the sign at once rather than leaving it as it was until the first update.
    ShowLevelTip();
}

void AreaEntityChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseModuleChild::OnUpdate(elapseSeconds, realElapseSeconds);
    ShowLevelTip();
}

void AreaEntityChild::OnValueChange_UnlockInfo() {
    // Returns before the base handling and the refresh, so neither happens at this point for the
    // agent's area.
    if (Data->ModuleID == AreaOfTheEstateAgent) return CallAgent();
    BaseModuleChild::OnValueChange_UnlockInfo();
    WorldEntity::Current()->RefreshAreaInfo();
}

void AreaEntityChild::ShowLevelTip() {
    // With either event missing the sign keeps its last state, and the warning repeats on every
    // update.
    if (!observeGameEventInfo)
        return Log::Warning("moduleType {0} GameEventInfo is null cant observe", ModuleType::Area);
    if (!unlockGameEventInfo)
        return Log::Warning("moduleType {0} GameEventInfo is null cant unlockShow", ModuleType::Area);
    // The sign stands only between two events: observing has left Init while unlocking is still in
    // it.
    const bool isShown = observeGameEventInfo->CurrentPrgress->Value() != GameEventProgress::Init &&
                         unlockGameEventInfo->CurrentPrgress->Value() == GameEventProgress::Init;
    SceneObject& sign = *BindComponent->LockTip;
    sign.SetActive(isShown);
    if (!isShown) return;
    // The area waits for its turn once its level is reached: under a padlock, its level read as a promise broken.
    const bool isReached = Lauch::World->WorldInfo->LevelInfo->Level->Value() >= Data->GetAreaUnlockLevel();
    // The two faces exclude each other. For an area of level 6, level 5 shows the padlock and the
    // number, and level 6 shows the other face.
    for (const Ref<SceneObject>& part : m_LevelAhead) part->SetActive(!isReached);
    if (m_Soon) m_Soon->SetActive(isReached);
}

// The area is revealed when the agent's dialog closes.
void AreaEntityChild::CallAgent() {
    const Ref<RealEstateAgentEntity> agent = RealEstateAgentEntity::Show();
    // Without a main camera no dialog opens, yet the agent has been shown and the pad is still
    // removed below.
    if (Camera::Main()) {
        const auto text = [](std::string_view key) { return Lauch::Localization->GetString(key); };
        Lauch::UI->OpenUIForm<UIGuideSpecialOrder>(GuideUnlockAreaData::Create(
            *agent, text("UnlockAreaTitle"), text("UnlockAreaContent"), text("UnlockAreaButton")));
    }
    RemoveUnlockPad();
}

}  // namespace game
