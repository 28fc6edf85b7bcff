// A guest on foot. It queues, orders and pays, and then eats at a table or takes its food away. This is what stations
// and the player can do with one; its own doings are the states in this folder.
#pragma once

#include "characters/common/CharacterEntity.h"
#include "characters/customer/CustomerBind.h"
#include "world/items/ItemEntity.h"

namespace game {

class SpecialOrderManager;

class CustomerData : public SpawnData {
public:
    static CustomerData* Create(const TransformStruct& spawnInfo, CustomerOrderType customerType,
                                game::CustomerStatus customerStatus, bool isFirstShow);

    CustomerOrderType CustomType{};
    game::CustomerStatus CustomerStatus{};
    // A streamer whose order is the world's first live one.
    bool IsFirstShow = false;
};

class CustomerEntity : public CharacterEntity<CustomerEntity, CustomerBind, CustomerData>,
                       public ICanLineInterface,
                       public ICanSeatInterface,
                       public IWakeUpInterface,
                       public ITouchGetItemInterface,
                       public IOpenUIInterface {
public:
    static constexpr char fsmName[] = "CustomerFsm_{0}";

    // What it holds, in the order received.
    ItemStack ItemEntities;

    bool IsStreamer() const { return Data->CustomerStatus == game::CustomerStatus::YouTuber; }
    // On its way to a queue, in one, or being served at a counter.
    bool IsQueueing() const;
    // At a counter, and ready for its next item.
    bool IsWaitingForOrder() override;
    // It has ordered more than it holds.
    bool CanGetItem() override;
    void AddItemEntity(ItemEntity* item) override;
    // Where its payments fly from.
    Vec3 GetMoneySpawnPos() const;
    // It leaves the restaurant, and hides.
    void Depart();

    bool CanGo() override;

    bool IsHaveDinner() override;
    bool IsSleep() override;
    game::CustomerStatus CustomerStatus() override { return Data->CustomerStatus; }
    void LeaveDinner(bool hasSleep) override;
    void StartWakeUp(float addSec) override;

    // The pizzas of a live order.
    Operate GetOperate(const TriggerComponent& touch) override;
    ProduceItemType GetTouchGetItemType() override { return ProduceItemType::Pizza; }
    bool CanPutItem() override;
    void GetItem(ItemEntity* item) override;
    SceneObject& GetPutItemNode() override { return *BindComponent->ItemParent; }
    void OpenUI() override;
    void CloseUI() override { isOpen = false; }

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

    bool isOpen = false;
    Vec3 m_AvatarLocalPos{0};
    // A streamer's order, and the schedule of the world that it was made in.
    Ref<SpecialOrderData> m_LiveOrder;
    Ref<SpecialOrderManager> m_OrderManager;
};

}  // namespace game
