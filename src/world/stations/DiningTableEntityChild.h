// A table. Its guests eat once it is full, pay for each item, and leave rubbish and perhaps a sleeper behind.
#pragma once

#include "game/common/TimeKeepData.h"
#include "world/items/ItemEntity.h"
#include "world/model/MissionData.h"
#include "world/model/StationInfos.h"
#include "world/views/BaseModuleChild.h"

namespace game {

class TableComponent;

// The table is both the sender of its rubbish task and the place where the rubbish is fetched; the
// trash can is the destination.
class DiningTableEntityChild : public BaseLevelModuleChild<DiningTableBind, DiningTableInfo>,
                               public ITouchPutOutItemInterface,
                               public ISendTaskInterface,
                               public IWakeUpInterface {
public:
    // A guest's index is its seat.
    std::vector<Ref<ICanSeatInterface>> CanSeatList;
    ItemStack itemEntities;
    // Pieces still to be carried off. BeginMealIfReady sets it, PutOutItem lowers it, and at zero
    // OnUpdate ends the clearing.
    int rubbishCount = 0;
    Ref<MissionInfo> Mission;
    Ref<MoneyKuangChild> moneyKuangChild;
    // Set by EndMeal and dropped by OnUpdate once the guest no longer sleeps.
    Ref<ICanSeatInterface> sleepCustomer;

    bool CanAddCustomer() const;
    void AddCustomer(ICanSeatInterface& customer) { CanSeatList.push_back(&customer); }
    void AddItem(ItemEntity& item);
    // Empties the list.
    void AddItem(ItemStack& itemList);

    // A sleeper comes first: while there is one, the touch offers waking even if rubbish remains.
    Operate GetOperate(const TriggerComponent&) override { return sleepCustomer ? Operate::WakeUp : Operate::GetItem; }
    ProduceItemType GetTouchPutItemType() override { return ProduceItemType::Rubbish; }
    bool CanGetItem() override { return State == ModuleWorkType::WaitClear && rubbishCount > 0; }
    Ref<ItemEntity> PutOutItem() override;
    TriggerComponent& GetItemNode() override { return *BindComponent->PutItemTouch; }
    void StartWakeUp(float addSec) override;

    TransformStruct MissionPlace(const MissionInfo& mission, std::string_view useData) override;
    ProduceItemType MissionItemType(const MissionInfo&) override { return ProduceItemType::Rubbish; }
    ITouchPutOutItemInterface* MissionSource(const MissionInfo&, std::string_view) override { return this; }
    ITouchGetItemInterface* MissionDestination(const MissionInfo&) override { return &TrashCan(); }
    // Success and failure both just drop the reference. The rubbish was already counted off in
    // PutOutItem.
    void CompleteMission(MissionInfo& mission) override { FailMission(mission); }
    void FailMission(MissionInfo& mission) override;

    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

private:
    ITouchGetItemInterface& TrashCan();
    void PutDown(ItemEntity& item);
    void BeginMealIfReady();
    void Eat();
    void EndMeal();
    void EndClearing();

    // Times the item now being eaten. It is null between items, and Clear releases it if the meal
    // is cut short.
    Ref<TimeKeepData> dinnerTimeKeepData;
    std::vector<Ref<TableComponent>> tableComponents;
    // Looked up by TrashCan() on first use and kept from then on.
    Ref<ITouchGetItemInterface> trashCanEntityChild;
};

}  // namespace game
