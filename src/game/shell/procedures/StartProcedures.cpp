/*
 * Takes the game from its first frame to ProcedureMain through three procedures. The first two
 * move on at their first update; ProcedurePreload starts a routine and polls isLoadAll until the
 * routine has set it. The routine loads tables, then texts, waits for IsLocalSave, and only then
 * creates saved values, game data and entity groups. The loading background goes up in
 * ProcedureSplash and outlasts a finished preload.
 */
#include "game/shell/procedures/StartProcedures.h"

#include "game/common/ConstClassValue.h"
#include "game/shell/DataSystem.h"
#include "game/shell/Lauch.h"
#include "game/shell/procedures/PlayProcedures.h"
#include "monetization/DataAdvertising.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/host/BaseComponent.h"
#include "tarnikhost/host/DataComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/sound/SoundComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/util/RoutineRunner.h"
#include "world/money/WorldCanvas.h"

namespace game {
namespace {

constexpr int EffectVoices = 10;
// Seconds that LoadTables waits after handing over the last table.
constexpr float PauseAfterTables = 0.1f;

// Each is named after its logic class. They are updated in this order.
constexpr const char* EntityGroups[] = {"WorldCanvas",
                                        "GetGoldEntity",
                                        "EffectEntity",
                                        "CoinComponent",
                                        "WorldEntity",
                                        "ClientCharacterEntity",
                                        "MoneyEntity",
                                        "ItemEntity",
                                        "CustomerEntity",
                                        "HireEntity",
                                        "GuideUIEntity",
                                        "CarEntity",
                                        "AdRewardEntity",
                                        "RealEstateAgentEntity",
                                        "SpecialTakeoutCharacterEntity",
                                        "HRRoomEntity",
                                        "WorldMapEntity",
                                        "DressClientCharacterEntity"};

}  // namespace

void ProcedureLaunch::OnEnter(ProcedureOwner& owner) {
    ProcedureSubscriberBase::OnEnter(owner);
    Log::Info("ProcedureLaunch star");
}

void ProcedureLaunch::OnUpdate(ProcedureOwner& owner, float, float) {
    ChangeState<ProcedureSplash>(owner);
}

void ProcedureSplash::OnEnter(ProcedureOwner& owner) {
    ProcedureSubscriberBase::OnEnter(owner);
    Lauch::App->LoadingBg->SetActive(true);
    Log::Info("ProcedureSplash loading");
}

void ProcedureSplash::OnUpdate(ProcedureOwner& owner, float, float) {
    ChangeState<ProcedurePreload>(owner);
}

void ProcedurePreload::OnEnter(ProcedureOwner& owner) {
    ProcedureSubscriberBase::OnEnter(owner);
    Log::Info("ProcedurePreload loading");
    // Runs on over later frames. The pause in LoadTables holds it back, so the sound groups below
    // are added before the game data is loaded.
    tarnikhost::RoutineRunner::Start(Preload());
    Lauch::Sound->AddSoundGroup(ConstClassValue::MusicGroup, true, false, 1, 1);
    Lauch::Sound->AddSoundGroup(ConstClassValue::EffectGroup, false, false, 1, EffectVoices);
}

void ProcedurePreload::OnUpdate(ProcedureOwner& owner, float, float) {
    // The flag is the last thing the routine sets. Changing earlier would let ProcedureMain read
    // Lauch::World before its data is loaded.
    if (isLoadAll) ChangeState<ProcedureMain>(owner);
}

void ProcedurePreload::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    ProcedureSubscriberBase::OnLeave(owner, isShutdown);
    // LoadGameData clears isHideLoading, so after a finished preload the background stays up until
    // ProcedureMain::OnUpdate takes it down, once the paths are scanned. It is hidden here only if
    // this state is left before LoadGameData ran.
    if (isHideLoading) Lauch::App->LoadingBg->SetActive(false);
    Log::Info("load end");
}

Routine ProcedurePreload::Preload() {
    co_await LoadTables();
    // Before anything is saved: a form that can not open refuses the content as a broken table does.
    Lauch::UI->CheckFormTemplates();
    Lauch::Localization->LoadData();
    while (!Lauch::App->IsLocalSave) co_await NextFrame{};

    Lauch::Base->gamePlayTime = BindableFloatSave::Create("gamePlayTime", 0);
    Lauch::SystemSet = Lauch::Data->GetData<DataSystem>();
    // Set before LoadGameData, because BaseAdvertisingInfo::CanPassAdvertising reads
    // Lauch::Advertising without a null check.
    Lauch::Advertising = Lauch::Data->GetData<DataAdvertising>();
    LoadGameData();
    isLoadAll = true;
}

Routine ProcedurePreload::LoadTables() {
    const auto assets = ConfigurationAsset::LoadAll("config");
    Log::Info("load tableCount:{0}", assets.size());
    // The table component gets a plain pointer. The routine keeps its hold on the assets through
    // the pause below and lets go when it ends.
    for (const auto& asset : assets) Lauch::DataTable->LoadDataTable(asset.get());
    co_await Seconds{PauseAfterTables};
}

void ProcedurePreload::LoadGameData() {
    isHideLoading = false;
    Lauch::InitData();
    Log::Info("------InitData------");
    // Initialising is a full pass of its own, finished before the load pass begins.
    Lauch::Data->InitAllData();
    Log::Info("------LoadData------");
    Lauch::Data->LoadAllData();

    // The groups have to be there before anything is shown in them: the WorldCanvas at the end of
    // this method, and the WorldEntity that ProcedureMain shows next.
    for (const char* group : EntityGroups) Lauch::Entity->AddEntityGroup(group);
    Lauch::UI->OpenUIForm("UIEffect");
    Lauch::Entity->AddEntityAndShow<WorldCanvas>("worldCanvas", SceneObject::Create("worldCanvas"));
}

}  // namespace game
