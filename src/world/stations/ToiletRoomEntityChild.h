// The toilets. Each visit is paid for and leaves its seat dirty, until the player takes the rubbish away.
#pragma once

#include "world/model/StationInfos.h"
#include "world/scene/WorldBinds.h"
#include "world/views/BaseModuleChild.h"
#include "world/views/LineUpChild.h"

namespace game {

// Declares a toilet room and its seats, which refer to each other: the room lists the seats, and a
// seat sends its payments back to the room. A seat's State and its rubbish count together decide
// whether it has something to pick up. Guests move the state forward by coming and leaving, and
// the seat's own update returns it to free.
class ToiletRoomEntityChild;

class ToiletSeatEntityChild : public EntityChildViewBindBehaviour<ToiletSeatBind>,
                              public ITouchPutOutItemInterface,
                              public ICanGetMoneyInterface {
public:
    // LeiSure is free, HaveDinner in use and WaitClear dirty.
    ModuleWorkType State = ModuleWorkType::LeiSure;
    // AddCustomer sets it and RemoveCustomer empties it.
    Ref<ICanSeatInterface> canSeatInterface;

    void AddCustomer(ICanSeatInterface& customer);
    void RemoveCustomer();
    TransformStruct GetArrivePos() const;
    void AddMoney(double value, const Vec3& formPos) override;

    Operate GetOperate(const TriggerComponent&) override { return Operate::GetItem; }
    ProduceItemType GetTouchPutItemType() override { return ProduceItemType::Rubbish; }
    // The state alone is not enough: it stays WaitClear until the next update, when the piece may
    // already be gone.
    bool CanGetItem() override { return State == ModuleWorkType::WaitClear && rubbishCount > 0; }
    Ref<ItemEntity> PutOutItem() override;
    TriggerComponent& GetItemNode() override { return *BindComponent->PutItemTouch; }

    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void ShowDirt(bool isDirty);

    // One after a visit, zero once the piece is handed out.
    int rubbishCount = 0;
    Ref<ToiletRoomEntityChild> toiletRoomEntityChild;
};

class ToiletRoomEntityChild : public BaseUnlockModuleChild<ToiletRoomBind, ToiletRoomInfo>,
                              public ICanGetMoneyInterface {
public:
    std::vector<Ref<ToiletSeatEntityChild>> SeatList;
    Ref<LineUpChild> CashierLineUp;
    Ref<MoneyKuangChild> moneyKuangChild;

    void AddMoney(double value, const Vec3& formPos) override;

    void OnShow(const UserData& userData) override;
};

}  // namespace game
