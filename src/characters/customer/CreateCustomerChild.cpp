/*
 * Spawns cars or guests of one kind on a timer. OnShow looks up whether the station's unlock step
 * has finished, and if not, an event handler sets guideIsFinish later; until then the limit is 0
 * and OnUpdate stops early. Once there is room a timer is made, and when it is full it is released
 * and one client is spawned. Clients are counted anew from the shown entities in each update, so
 * nobody has to report a departure.
 */
#include "characters/customer/CreateCustomerChild.h"

#include "characters/car/CarEntity.h"
#include "characters/customer/CustomerEntity.h"
#include "game/common/RandomPointComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/util/ComTool.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

struct ClientKind {
    CustomerOrderType Type;
    ModuleType Station;
    // Which of the stations of that kind; 0 if there is only one.
    int StationID;
    // Upper limits for clients present at once; the first applies while CurrentWorldID is 1, the
    // second in any other world.
    int MostInFirstWorld;
    int MostInLaterWorlds;
};

// One row per kind. Juice guests, for example, belong to cashier desk 2 and may number 10 in the
// first world and 7 in later ones. A kind without a row is logged by KindOf and gets no clients.
constexpr ClientKind Kinds[] = {
    {CustomerOrderType::OrderPizza, ModuleType::CashierDesk, 1, 10, 10},
    {CustomerOrderType::Car, ModuleType::DriveThru, 0, 9, 9},
    {CustomerOrderType::GetPackage, ModuleType::PickUpRoom, 0, 2, 2},
    {CustomerOrderType::OrderFruitJuice, ModuleType::CashierDesk, 2, 10, 7},
};

// The first guests of a visit start close by, so that the restaurant fills quickly.
constexpr int EarlyGuestCount = 10;
constexpr int EarlyGuestPoint = 1;

const ClientKind* KindOf(CustomerOrderType type) {
    for (const ClientKind& kind : Kinds) {
        if (kind.Type == type) return &kind;
    }
    Log::Error("Data.CustomerType:{0} is not deal", type);
    return nullptr;
}

}  // namespace

CreateCustomerData* CreateCustomerData::Create(CustomerOrderType customerType, float createInterTime) {
    auto* data = ReferencePool::Acquire<CreateCustomerData>();
    data->CustomerType = customerType;
    data->CreateInterTime = createInterTime;
    return data;
}

void CreateCustomerChild::OnShow(const UserData& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    Data = &userData.Get<CreateCustomerData>();
    const ClientKind* kind = KindOf(Data->CustomerType);
    if (!kind) return;

    const WorldInfo& world = *Lauch::World->WorldInfo;
    gameEventInfo = world.FirstGameEvent(GameEventType::Unlock, ModuleType::UpgradeOffice);
    const WorldInfo::GameEventList& unlocks = world.GameEvents(GameEventType::Unlock, kind->Station);
    // StationID counts from 1 and the list from 0, so juice's 2 reads unlocks[1], while 0 and 1
    // both read the first entry. A list too short for the index leaves the station locked.
    const int index = std::max(kind->StationID - 1, 0);
    guideIsFinish = index < std::ssize(unlocks) && unlocks[index]->IsFinished();
    // An unlocked station needs no event, so the handler is subscribed only while the step is
    // still open.
    if (!guideIsFinish) Subscribe({this, &CreateCustomerChild::OnEvent_GameEventFinishEventArg});
}

void CreateCustomerChild::OnEvent_GameEventFinishEventArg(const GameEventFinishEventArg& e) {
    const Ref<GameEventInfo> step = Lauch::World->WorldInfo->GameEventById(e.GameEventID);
    if (!step) return;
    const GameEventConfigInfo& row = *step->configInfo;
    // KindOf finds a row here, because OnShow returns before subscribing when there is none.
    const ClientKind& kind = *KindOf(Data->CustomerType);
    // The |= keeps the flag once it is set, so a later step of another station can not lock this
    // one again. A StationID of 0 accepts any unlock step of the station's type; otherwise the
    // row's UserData must match it.
    guideIsFinish |= row.GameEventType == GameEventType::Unlock && row.ModuleType == kind.Station &&
                     (kind.StationID == 0 || row.UserData == kind.StationID);
}

void CreateCustomerChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityChildViewBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    const int most = GetCustomMaxCount();
    if (most <= 0 || CountClients() >= most) return;

    // The interval starts in the first update that finds room, not at the last spawn. A timer
    // already made is kept while the queue is full.
    if (!timeKeepData) timeKeepData = TimeKeepData::Create(Data->CreateInterTime, true);
    if (timeKeepData->Progress() < 1) return;
    // Released before spawning, so the next update with room begins a new interval, even if no
    // template was found and nobody came.
    ClearTimeKeep();
    Data->CustomerType == CustomerOrderType::Car ? SpawnCar() : SpawnGuest();
}

void CreateCustomerChild::Clear() {
    EntityChildViewBindBehaviour::Clear();
    ClearTimeKeep();
    gameEventInfo = nullptr;
    // Data was acquired from the pool in Create and is held by this child, so it goes back here.
    ReferencePool::ReleaseIfHeld(Data);
}

int CreateCustomerChild::GetCustomMaxCount() const {
    const ClientKind* kind = KindOf(Data->CustomerType);
    if (!kind || !guideIsFinish) return 0;
    return Lauch::World->CurrentWorldID->Value() == 1 ? kind->MostInFirstWorld : kind->MostInLaterWorlds;
}

bool CreateCustomerChild::CheckCustomer(const CustomerEntity& entity) const {
    // A guest who has moved on from the queue to a table no longer counts, which makes room for
    // the next one.
    return entity.Data->CustomType == Data->CustomerType && entity.IsQueueing();
}

int CreateCustomerChild::CountClients() const {
    if (Data->CustomerType == CustomerOrderType::Car) {
        // Cars are counted as a whole group, without asking whether each one is queueing.
        return static_cast<int>(Lauch::Entity->GetEntityGroup<CarEntity>()->Entities().size());
    }
    int count = 0;
    Lauch::Entity->GetEntity<CustomerEntity>([&](const CustomerEntity& guest) {
        count += CheckCustomer(guest);
        // Answering false for each guest keeps the search from stopping at a match, so that the
        // count covers them all.
        return false;
    });
    return count;
}

// Package guests return before the roll, and juice guests roll with a chance of 0. Pizza guests
// use ShowVipCustomer, but only after the UpgradeOffice unlock step has finished.
bool CreateCustomerChild::DrawVip() const {
    if (Data->CustomerType == CustomerOrderType::GetPackage) return false;
    const bool mayCome =
        Data->CustomerType == CustomerOrderType::OrderPizza && gameEventInfo && gameEventInfo->IsFinished();
    return ComTool::CheckProbability(mayCome ? Lauch::App->ShowVipCustomer : 0);
}

void CreateCustomerChild::SpawnCar() {
    const Template look = SceneNodeExtension::RandomList(Lauch::App->CarList);
    if (!look) return;
    Lauch::Entity->ShowEntity<CarEntity>(look->Name, *look,
                                         CarData::Create(*BindComponent->CarPath, CustomerOrderType::Car));
}

void CreateCustomerChild::SpawnGuest() {
    const bool isVip = DrawVip();
    const Template look = isVip ? Lauch::App->VipCustomer : SceneNodeExtension::RandomList(Lauch::App->CustomerList);
    if (!look) return;

    const SceneObject* start = &BindComponent->CustomSpawn->RandomNode();
    // The && keeps createCount from rising for other kinds. Pizza guests with counts 0 to 9 start
    // at the fixed point, VIPs included; from the eleventh on the random node stays.
    if (Data->CustomerType == CustomerOrderType::OrderPizza && createCount++ < EarlyGuestCount) {
        start = &(*BindComponent->CustomerLeave)[EarlyGuestPoint];
    }
    const CustomerStatus status = isVip ? CustomerStatus::Vip : CustomerStatus::Normal;
    Lauch::Entity->ShowEntity<CustomerEntity>(
        look->Name, *look, CustomerData::Create(TransformStruct(*start), Data->CustomerType, status, false));
}

}  // namespace game
