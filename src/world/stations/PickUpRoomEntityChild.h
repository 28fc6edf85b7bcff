// Two shelves, of pizza and of juice, from which take-out guests help themselves.
#pragma once

#include "world/items/ItemEntity.h"
#include "world/model/MissionData.h"
#include "world/model/StationInfos.h"
#include "world/views/BaseModuleChild.h"
#include "world/views/LineUpChild.h"

namespace game {

class PickUpRoomEntityChild : public BaseUnlockModuleChild<PickUpRoomBind, PickUpRoomInfo>,
                              public ITouchGetItemInterface,
                              public ISendTaskInterface,
                              public ICanGetMoneyInterface {
public:
    // Staff stop fetching for a shelf that holds this many.
    static constexpr size_t MaxCountPizza = 15;
    static constexpr size_t MaxCountFruitJuice = 15;

    ItemStack PizzaEntities;
    ItemStack FruitJuiceEntities;
    Ref<LineUpChild> CashierLineUp;
    Ref<MoneyKuangChild> moneyKuangChild;

    Operate GetOperate(const TriggerComponent&) override { return Operate::PutOutItem; }
    ProduceItemType GetTouchGetItemType() override { return ProduceItemType::Pizza | ProduceItemType::FruitJuice; }
    SceneObject& GetPutItemNode() override { return BindComponent->GetPizzaPlace->Node(); }
    void GetItem(ItemEntity* item) override;
    void AddMoney(double value, const Vec3& formPos) override;

    TransformStruct MissionPlace(const MissionInfo& mission, std::string_view useData) override;
    ITouchPutOutItemInterface* MissionSource(const MissionInfo& mission, std::string_view useData) override;
    ITouchGetItemInterface* MissionDestination(const MissionInfo&) override { return this; }
    // A task that has ended is released, which empties the room's reference to it.
    void CompleteMission(MissionInfo&) override {}
    void FailMission(MissionInfo&) override {}

    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    MissionInfo* AskFor(ProduceItemType itemType);

    Ref<ProduceInfo> fruitJuiceProduceInfo;
    Ref<MissionInfo> GetPizzaMission;
    Ref<MissionInfo> GetFruitMission;
};

}  // namespace game
