/*
 * Builds the world on show and runs what belongs to it as a whole. OnShow subscribes to events,
 * then creates the player, the first money, the stations, the guide and the pickups; OnUpdate
 * decides when the player gets a break with an ad. In between, events count guide pauses, bring on
 * special guests and reveal decorations. OnHide drops the world's missions and gives its data back
 * to the pool.
 */
#include "world/WorldEntity.h"

#include "characters/customer/CustomerEntity.h"
#include "characters/player/ClientCharacterEntity.h"
#include "characters/robot/RobotEntityChild.h"
#include "characters/takeout/SpecialTakeoutCharacterEntity.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/animation/Tween.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Time.h"
#include "game/common/ConstClassValue.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/shell/Lauch.h"
#include "game/shell/procedures/PlayProcedures.h"
#include "monetization/DataAdvertising.h"
#include "progression/guide/GuideUIEntity.h"
#include "progression/orders/SpecialOrderData.h"
#include "progression/orders/SpecialOrderManager.h"
#include "tarnikhost/datanode/DataNodeComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/procedure/ProcedureComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/general/PlayerAttention.h"
#include "ui/rewards/UIRest.h"
#include "world/StationViews.h"
#include "world/model/DataWorld.h"
#include "world/model/StationKinds.h"
#include "world/money/MoneyKuangChild.h"
#include "world/pickups/AdRewardEntity.h"
#include "world/scene/AreaShowComponent.h"

namespace game {
namespace {

constexpr int FirstDecorationLevel = 5;
constexpr int SecondDecorationLevel = 10;
constexpr float DecorationLookSeconds = 1;
constexpr float DecorationLensSize = 7;
// As long as a station takes to pop up.
constexpr float DecorationShoveSeconds = 0.5f;
constexpr float SecondsBetweenRests = 180;
// How long the screen has been clear of forms and ads, and the player's finger off it, before a break that fell due
// opens.
constexpr float QuietBeforeARest = 3;
// Past both of these a rest is a plain ad, without its popup.
constexpr int MostRestPopupsEver = 5;
constexpr int MostRestPopupsARun = 2;

WorldInfo& World() {
    return *Lauch::World->WorldInfo;
}

template <class T>
Ref<T> Show(const Template& source, const UserData& data) {
    return Lauch::Entity->ShowEntity<T>(source->Name, *source, data);
}

}  // namespace

WorldData* WorldData::Create(int worldID) {
    auto* data = ReferencePool::Acquire<WorldData>();
    // Clear resets nothing, so an instance from the pool can hold an earlier number until it is
    // overwritten here.
    data->WorldID = worldID;
    return data;
}

Ref<WorldEntity> WorldEntity::Current() {
    return Lauch::Entity->GetEntity<WorldEntity>();
}

Ref<SceneObject> WorldEntity::PlayerNode() const {
    return ClientCharacterEntity ? &ClientCharacterEntity->Node() : nullptr;
}

void WorldEntity::PutPlayerOnClearFloor(float seconds, const SceneObject* built) const {
    const Ref player = PlayerNode();
    const Ref body = player ? player->GetComponent<CharacterController>() : nullptr;
    // Without a player, or without a CharacterController on it, there is nothing to move.
    if (!body) return;
    // No tween starts when the clear place is where the player already stands.
    if (const Vec3 place = body->ClearPlace(built); !Coincide(place, player->Position()))
        Tween::Move(*player, place, seconds).With(Ease::OutExpo);
}

void WorldEntity::OnInit(const UserData& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    areaShowComponent = Node().GetComponentInChildren<AreaShowComponent>();
    AdSpawnPoints = Node().GetComponentsInChildren<AdSpawnPointBind>();
}

void WorldEntity::OnShow(const UserData& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    Data = &userData.Get<WorldData>();
    Node().SetPosition(Vec3(0));
    // The parameter type of each handler tells which event it gets. They are added before anything
    // is built, so an event sent during the steps below finds its handler.
    Subscribe({this, &WorldEntity::OnChangeGuideState});
    Subscribe({this, &WorldEntity::OnShowSpecialOrderType});
    Subscribe({this, &WorldEntity::OnShowDecorate});
    paushCount = 0;

    // The player comes first, so PlayerNode already has an answer while the stations are being
    // built.
    InitClientCharater();
    InitialCapital();
    InitModule();
    InitGuide();
    InitAdRewardInfo();
}

void WorldEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntiyLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    RefreshShowRest();
}

void WorldEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    // Their senders are gone, and whoever took one later would be stuck. The current world may be the next one already.
    if (!isShutdown) Lauch::World->GetWorldInfo(Data->WorldID)->MissionData->DropAllMissions();
    // Comes last, because dropping the missions still reads WorldID from Data.
    ReferencePool::ReleaseIfHeld(Data);
}

void WorldEntity::InitClientCharater() {
    const SceneObject& place =
        *(World().DoorInfo->IsUnlocked() ? BindComponent->ClientSpawnManage : BindComponent->ClientSpawnUnmanage);
    ClientCharacterEntity = Show<game::ClientCharacterEntity>(
        Lauch::App->ClientControlCharacter, SpawnData::Create<ClientCharacterData>(TransformStruct(place)));
}

void WorldEntity::InitialCapital() {
    const Ref step = World().FirstGameEvent(GameEventType::CollectInitGold, ModuleType::None);
    // The pile is laid only while its step is running, so showing the world again after the step
    // has ended does not bring the money back.
    if (!step || !step->IsRunning()) return;
    AddChildEntity<MoneyKuangChild>(
        BindComponent->InitMoney->Node(),
        MoneyKuangData::Create(step->configInfo->UserData, MoneyKuangChild::NotesInTheFirstPile));
}

// Joins one class of view with its bindings in the scene. The view's record type leads to its
// StationKind, which says how to search and how the record's key is formed; a key pattern
// "Desk{0}" would turn the ID 2 into "Desk2". Every view in StationViews needs such a kind, since
// the result is dereferenced at once.
template <class View>
void WorldEntity::AddStations() {
    const StationKind& kind = *FindStationKind(View::Record::Type);
    // For a kind that does not allow inactive bindings, one that is hidden at this moment gets no
    // view. Whatever switches parts of the scene on or off has to run before this.
    const Search search = kind.BindsMayBeInactive ? Search::All : Search::ActiveOnly;
    for (const auto& bind : Node().GetComponentsInChildren<typename View::Binding>(search)) {
        AddChildEntity<View>(bind->Node(),
                             Lauch::DataNode->GetData(Format(kind.RecordKey, bind->ID), World().SelfDataNode()));
    }
}

void WorldEntity::InitModule() {
    // Decorations already earned are set without any camera move; OnShowDecorate is for the moment
    // one is reached. At level 7 the first is on and the second off.
    const int level = World().LevelInfo->Level->Value();
    if (BindComponent->Decorate_Level5Show)
        BindComponent->Decorate_Level5Show->SetActive(level >= FirstDecorationLevel);
    if (BindComponent->Decorate_Level10Show)
        BindComponent->Decorate_Level10Show->SetActive(level >= SecondDecorationLevel);
    RefreshAreaInfo();

    StationViews::ForEach([this]<class View> { AddStations<View>(); });
    // A dock switches itself off while its robot is not on offer.
    for (const auto& dock : Node().GetComponentsInChildren<RobotEntityBind>(Search::All))
        AddChildEntity<RobotEntityChild>(dock->Node());
    // Kept for RefreshShowRest, and found only once the stations above have been added. World 1
    // needs this room in its scene, as the check for breaks reads its record.
    hRRoomChild = GetEntityChild<HRRoomEntityChild>();
}

void WorldEntity::InitGuide() {
    for (GameEventInfo* step : World().AllGameEventList) {
        // Steps that have not begun get their guide now as well; only finished ones are left out.
        if (!step->IsFinished()) Show<GuideUIEntity>(Lauch::App->GuideObj, GuideUIData::Create(step));
    }
}

void WorldEntity::InitAdRewardInfo() {
    const Ref step = World().FirstGameEvent(GameEventType::Unlock, ModuleType::UpgradeOffice);
    // All the pickups are tied to this one step, so a world without it has none.
    if (!step) return;
    for (const Template& pickup : Lauch::App->AdRewardObjs) Show<AdRewardEntity>(pickup, AdRewardData::Create(*step));
}

void WorldEntity::RefreshAreaInfo() {
    areaShowComponent->ShowLevel(World().GetAreaShowLevel());
}

void WorldEntity::RefreshShowRest() {
    DataWorld& worlds = *Lauch::World;
    // In world 1 the timer below is not even created until the room is unlocked, so the wait for
    // the first break starts from then.
    if (worlds.CurrentWorldID->Value() == 1 && !hRRoomChild->Data->IsUnlocked()) return;
    // A break that falls due while the player answers a form, watches an ad, steers the cook or is led by the guide's
    // hand to a control waits until he is done: opened over a form it would take the tap meant for that form, it would
    // stop him mid-stride, and over the hand it took the tap that the hand asked for. Nor does it follow straight on a
    // form or an ad, as a third screen after a level's reward and its ad.
    m_QuietSeconds = IsPlayerOccupied() ? 0 : m_QuietSeconds + static_cast<float>(Time::UnscaledDelta());
    if (!restTimeKeep) restTimeKeep = TimeKeepData::Create(SecondsBetweenRests, true);
    // Both waits must be over. If the timer is full at 180 seconds but the player is busy until
    // second 200, the break comes at about 203.
    if (restTimeKeep->Progress() < 1 || m_QuietSeconds < QuietBeforeARest) return;
    // Released before the checks below, so a break that they turn down is not tried again on the
    // next frame: a new timer starts and the full interval passes first.
    ReferencePool::ReleaseIfHeld(restTimeKeep);

    DataAdvertising& ads = *Lauch::Advertising;
    if (Lauch::UI->GetUIForm<UIRest>() || !Lauch::Procedure->CurrentProcedure().As<ProcedureBattle>()) return;
    if (!ads.InterstitialADReady() || ads.InterstitialAD->CanPassInfo->Value()) return;

    const int shownEver = worlds.ShowUIRestTotalTimes->Value();
    // Both counts must be past their limits. With 6 shown ever and 2 in this run the popup still
    // opens, which makes them 7 and 3, and the next break is a plain ad. Plain ads do not raise
    // either count.
    if (shownEver > MostRestPopupsEver && worlds.ShowUIRestTimes > MostRestPopupsARun) return ads.ShowInterstitialAD();
    Lauch::UI->OpenUIForm<UIRest>();
    ++worlds.ShowUIRestTimes;
    worlds.ShowUIRestTotalTimes->SetValue(shownEver + 1);
}

Ref<EntityChildView> WorldEntity::ViewOf(const BaseModuleTaskConfig* moduleInfo) const {
    const StationKind* kind = moduleInfo ? FindStationKind(moduleInfo->ModuleType()) : nullptr;
    // Null, an unknown type and a kind whose views are not found by record all end in the logged
    // error. A valid kind with no matching view returns empty without one, so callers of GetChild
    // must expect an empty result.
    if (!kind || !kind->ViewFoundByRecord) {
        Log::Error("WorldEntity GetChild 没有找到对应的子物体");
        return nullptr;
    }
    for (const Ref<EntityChildView>& view : ChildViews()) {
        const Ref station = view.As<UnlockStationView>();
        if (!station || station->Record().ModuleType() != kind->ModuleType) continue;
        // A kind without numbers is matched by type alone, so its first view is the answer. For a
        // numbered kind the ModuleID must agree too: asking for 3 passes over 1 and 2.
        if (!kind->IsNumbered() || station->Record().ModuleID == moduleInfo->ModuleID) return view;
    }
    return nullptr;
}

void WorldEntity::OnChangeGuideState(const ChangeGuideStateEventArg& e) {
    // Pauses are counted because they can overlap: after two pauses and one resume the count is 1
    // and the guide still waits. Stopping at 0 keeps a surplus resume from cancelling out the next
    // pause.
    paushCount = std::max(0, paushCount + (e.IsPauseGuide ? 1 : -1));
}

void WorldEntity::OnShowSpecialOrderType(const ShowSpecialOrderTypeEventArg& e) {
    const Ref order = World().SpecialOrderManager->SpecialOrderData;
    if (!order) return;
    // Either kind of visitor starts from a random node of the same spawn set.
    const SceneObject& place = BindComponent->CustomSpawn->RandomNode();
    if (order->SpecialOrderType == SpecialOrderType::LiveOrder) {
        Show<CustomerEntity>(Lauch::App->YouTuber,
                             CustomerData::Create(TransformStruct(place), CustomerOrderType::OrderPizza,
                                                  CustomerStatus::YouTuber, e.IsFirstShow));
    } else if (order->SpecialOrderType == SpecialOrderType::TakeOutOrder) {
        Show<SpecialTakeoutCharacterEntity>(Lauch::App->SpecialTakeoutCharacter,
                                            SpecialTakeoutCharacterData::Create(place, *order, e.IsFirstShow));
    } else {
        // A new order type needs its own branch above; until then it is logged and nobody appears.
        Log::Error("SpecialOrderType:{0} is not deal", order->SpecialOrderType);
    }
}

void WorldEntity::OnShowDecorate(const ShowDecorateEventArg& e) {
    Ref<SceneObject> decoration;
    if (e.ShowLevel == FirstDecorationLevel) decoration = BindComponent->Decorate_Level5Show;
    if (e.ShowLevel == SecondDecorationLevel) decoration = BindComponent->Decorate_Level10Show;
    // Ends here for any other level, and for a scene that lacks the decoration.
    if (!decoration) return;
    // The callback holds the decoration by its own Ref and not this entity, since it may run after
    // the world has changed.
    Lauch::Cinema->AddObserveData(
        ObserveTimeData::Create(*decoration, DecorationLookSeconds, DecorationLensSize, Vec3(0), [decoration] {
            // Switched on first, so that the player is moved clear of something already standing
            // there.
            decoration->SetActive(true);
            if (const Ref world = WorldEntity::Current())
                world->PutPlayerOnClearFloor(DecorationShoveSeconds, decoration.Get());
            if (const Ref sparkle = decoration->GetComponentInChildren<ParticleEffect>()) sparkle->Play();
        }));
}

}  // namespace game
