#include "game/shell/procedures/PlayProcedures.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/sound/SoundComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldOfflineManager.h"

namespace game {

using ConstClassValue::CurrentEnterWorldID;

void ProcedureMain::OnEnter(ProcedureOwner& owner) {
    ProcedureSubscriberBase::OnEnter(owner);
    isRefreshPath = true;
    const int currentWorldID = Lauch::World->CurrentWorldID->Value();
    if (!owner.HasData(CurrentEnterWorldID)) {
        Log::Debug("初次启动");
        ShowWorldEntity(currentWorldID, true);
    } else if (owner.GetValue<int>(CurrentEnterWorldID) == currentWorldID) {
        Log::Debug("进入原来的世界");
        ReturnToWorld(currentWorldID);
    } else {
        Log::Debug("进入新的世界");
        for (const char* group : {"WorldEntity", "ItemEntity", "MoneyEntity"}) Lauch::Entity->HideGroup(group);
        Lauch::Sound->StopAllLoadedSounds();
        ShowWorldEntity(currentWorldID, false);
    }
}

void ProcedureMain::OnUpdate(ProcedureOwner& owner, float, float) {
    if (!isRefreshPath) return;
    Lauch::App->LoadingBg->SetActive(false);
    ChangeState<ProcedureBattle>(owner);
}

void ProcedureMain::EnterWorld(int currentWorldID) {
    Lauch::World->EnterWorld(currentWorldID);
    fsm->SetValue(CurrentEnterWorldID, currentWorldID);
}

void ProcedureMain::ReturnToWorld(int currentWorldID) {
    EnterWorld(currentWorldID);
    WorldOfflineManager& offline = *Lauch::World->WorldInfo->WorldOfflineManager;
    offline.RefreshOfflineSec();
    if (offline.GetLineOffineSpeedSec() * offline.OfflineSec >= 1) Lauch::UI->OpenUIForm("UIOfflineReward");
}

void ProcedureMain::ShowWorldEntity(int currentWorldID, bool isFirstEnter) {
    EnterWorld(currentWorldID);
    SceneObject& scene = ConstClassValue::GetWorldTemplate(currentWorldID);
    const Ref entity = Lauch::Entity->ShowEntity<WorldEntity>(scene.Name, scene, WorldData::Create(currentWorldID));
    entity->StartRoutine(RescanPaths());

    // The first world's offline time was counted when the save was loaded. A world that is shown welcomes the player
    // back after any time away, even when what it earned meanwhile is below one gold; only the world shown last,
    // entered again, waits for a whole gold.
    WorldOfflineManager& offline = *Lauch::World->WorldInfo->WorldOfflineManager;
    if (!isFirstEnter) offline.RefreshOfflineSec();
    if (offline.OfflineSec > 0) Lauch::UI->OpenUIForm("UIOfflineReward");
}

Routine ProcedureMain::RescanPaths() {
    isRefreshPath = false;
    Navigation& navigation = SystemOf<Navigation>();
    navigation.BeginScan();
    while (navigation.IsScanning()) {
        co_await NextFrame{};
        navigation.AdvanceScan();
    }
    isRefreshPath = true;
}

void ProcedureBattle::OnInit(ProcedureOwner& owner) {
    ProcedureSubscriberBase::OnInit(owner);
    camera = Camera::Main();
}

void ProcedureBattle::OnEnter(ProcedureOwner& owner) {
    ProcedureSubscriberBase::OnEnter(owner);
    // The joystick first, under the rest: the arrow beside the player lies over it while it points down the screen.
    Lauch::UI->OpenUIForm("UIMove");
    Lauch::UI->OpenUIForm("UIGuideTip");
    camera->Node().SetActive(true);
    for (const char* form : {"UIPlayer", "UIMain", "UIGuide"}) Lauch::UI->OpenUIForm(form);
}

void ProcedureBattle::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    ProcedureSubscriberBase::OnLeave(owner, isShutdown);
    if (isShutdown) return;
    camera->Node().SetActive(false);
    Lauch::Entity->HideGroup("CoinComponent");
    Lauch::UI->CloseAllForm();
}

}  // namespace game
