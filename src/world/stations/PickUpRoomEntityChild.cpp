/*
 * Keeps a pizza shelf and a juice shelf stocked for guests who fetch their own orders. OnUpdate
 * posts a fetching task for a shelf that is below its limit, MissionSource picks the machine to
 * fetch from, MissionPlace names where to deliver, and GetItem sorts what arrives onto the right
 * shelf. The two mission references allow one open task per shelf.
 */
#include "world/stations/PickUpRoomEntityChild.h"

#include "characters/customer/CreateCustomerChild.h"
#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/host/Log.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/money/MoneyKuangChild.h"
#include "world/stations/ProduceEntityChild.h"

namespace game {
namespace {

constexpr float GuestSpacing = 1;
constexpr float SecondsBetweenGuests = 10;
constexpr float JumpHeight = 1;

}  // namespace

void PickUpRoomEntityChild::OnShow(const UserData& userData) {
    BaseModuleChild::OnShow(userData);
    BindComponent->GetItemTouch->SendTarget = this;
    moneyKuangChild = AddMoneyPile(*BindComponent->MoneyKuang, *Data->SaveCollectGold);
    CashierLineUp = AddChildEntity<LineUpChild>(
        *Root, LineUpData::Create(LineUpType::Package, *BindComponent->LineupHire, GuestSpacing));
    // The first juice machine in the list stands for all of them: juice is asked for only once
    // that one is unlocked. OnUpdate checks this each frame, so an unlock during play takes effect
    // at once.
    for (const Ref<ProduceInfo>& machine : Lauch::World->WorldInfo->ProduceInfoList) {
        if (!fruitJuiceProduceInfo && machine->ProduceItemType == ProduceItemType::FruitJuice)
            fruitJuiceProduceInfo = machine;
    }
    AddChildEntity<CreateCustomerChild>(
        WorldEntity::Current()->Node(),
        CreateCustomerData::Create(CustomerOrderType::GetPackage, SecondsBetweenGuests));
}

void PickUpRoomEntityChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseModuleChild::OnUpdate(elapseSeconds, realElapseSeconds);
    const bool sellsJuice = fruitJuiceProduceInfo && fruitJuiceProduceInfo->IsUnlocked();
    BindComponent->EmptyPizzaTip->SetActive(PizzaEntities.empty());
    // An empty juice shelf is no shortage before juice is sold, so its sign stays hidden until
    // then.
    BindComponent->EmptyFruitJuiceTip->SetActive(sellsJuice && FruitJuiceEntities.empty());

    // The signs above are kept up to date in every state, but tasks are sent only in this one.
    if (State != ModuleWorkType::LeiSure) return;
    // The limit only stops new requests: at 14 pizzas one more task goes out, at 15 none. GetItem
    // itself does not refuse an item beyond it.
    if (!GetPizzaMission && PizzaEntities.size() < MaxCountPizza) GetPizzaMission = AskFor(ProduceItemType::Pizza);
    if (sellsJuice && !GetFruitMission && FruitJuiceEntities.size() < MaxCountFruitJuice)
        GetFruitMission = AskFor(ProduceItemType::FruitJuice);
}

MissionInfo* PickUpRoomEntityChild::AskFor(ProduceItemType itemType) {
    return Lauch::World->WorldInfo->MissionData->SendMission(MissionType::GetItem, *this, 0,
                                                             GetItemMissionData::Create(itemType));
}

void PickUpRoomEntityChild::GetItem(ItemEntity* item) {
    if (!item) return;
    const ProduceItemType type = item->Data->ItemType;
    const bool isPizza = type == ProduceItemType::Pizza;
    // An item of another type is left as it is, neither moved nor shelved.
    if (!isPizza && type != ProduceItemType::FruitJuice) return Log::Error("type:{0} is not deal", type);

    ItemStack& shelf = isPizza ? PizzaEntities : FruitJuiceEntities;
    item->Node().SetParent(&(isPizza ? BindComponent->GetPizzaPlace : BindComponent->GetFruitJuicePlace)->Node());
    // The place is local to the shelf's node, hence the new parent first. Each shelf counts its
    // own items, so the first juice lands at index 0 whatever the number of pizzas.
    item->JumpPlace(StackOffset(type, shelf.size()), JumpHeight, ConstClassValue::ItemGetJumpTime, Space::Self);
    shelf.push_back(item);
}

void PickUpRoomEntityChild::AddMoney(double value, const Vec3& formPos) {
    moneyKuangChild->AddMoney(value, formPos);
}

TransformStruct PickUpRoomEntityChild::MissionPlace(const MissionInfo& mission, std::string_view useData) {
    // Both kinds are delivered at the same touch; GetItem sorts them afterwards.
    if (useData != ConstClassValue::PutItemPlace) return ISendTaskInterface::MissionPlace(mission, useData);
    return TransformStruct(BindComponent->GetItemTouch->Node());
}

ITouchPutOutItemInterface* PickUpRoomEntityChild::MissionSource(const MissionInfo&, std::string_view useData) {
    // Here useData must be the name of an item type, since value() has no fallback. The result is
    // null when no machine of that type is at LeiSure.
    return ProduceEntityChild::NextInTurn(ParseEnum<ProduceItemType>(useData).value());
}

}  // namespace game
