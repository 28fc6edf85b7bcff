// Turns pizzas into packages for the drive-thru. In each cycle a box appears, opens, takes a pizza and shuts.
#pragma once

#include "world/items/ItemEntity.h"
#include "world/model/StationInfos.h"
#include "world/views/WorkStationView.h"

namespace game {

class PackageTableEntityChild : public BaseWorkModuleChild<PackageTableBind, PackageTableInfo>,
                                public ITouchPutOutItemInterface {
public:
    // Pizzas waiting to be packed. The one in the current box has already left this stack.
    ItemStack RawItemEntities;
    ItemStack PackItemEntities;

    Operate GetOperate(const TriggerComponent& touch) override;

    ProduceItemType GetTouchGetItemType() override { return ProduceItemType::Pizza; }
    // The names take the table's side: at GetItemTouch it receives pizzas, at PutItemTouch it
    // gives out packages.
    SceneObject& GetPutItemNode() override { return BindComponent->GetItemTouch->Node(); }
    void GetItem(ItemEntity* item) override;

    ProduceItemType GetTouchPutItemType() override { return ProduceItemType::Package; }
    bool CanGetItem() override { return !PackItemEntities.empty(); }
    Ref<ItemEntity> PutOutItem() override { return TakeTop(PackItemEntities); }
    TriggerComponent& GetItemNode() override { return *BindComponent->PutItemTouch; }

    // A pizza already in the box counts as work; without that test, the cycle of the last pizza
    // would stop halfway.
    bool CanWork() override { return pizzaItem || !RawItemEntities.empty(); }
    void StartWork(float addSec) override;
    float PlayerWorkRate() const override { return 3; }

    void OnShow(const UserData& userData) override;

private:
    void ShowBox(float cycleSeconds);
    // Poses the box for a share of the cycle from 0 to 1 and takes the pizza once the box is open.
    void Pack(float share, float cycleSeconds);
    void WorkFinish();

    // Made by ShowBox at the start of a cycle and handed to PackItemEntities at its end.
    Ref<ItemEntity> WorkIngPack;
    Ref<ItemEntity> pizzaItem;
};

}  // namespace game
