// The desk at which guests queue for pizza or juice. Each cycle of work hands one item to the head of the queue.
#pragma once

#include "world/items/ItemEntity.h"
#include "world/model/StationInfos.h"
#include "world/views/LineUpChild.h"
#include "world/views/WorkStationView.h"

namespace game {

class CashierDeskEntityChild : public BaseWorkModuleChild<CashierDeskBind, CashierDeskInfo>,
                               public ICanGetMoneyInterface {
public:
    ItemStack itemEntities;
    Ref<LineUpChild> CashierLineUp;
    Ref<MoneyKuangChild> moneyKuangChild;

    ProduceItemType GetTouchGetItemType() override { return Data->ProduceItemType; }
    void GetItem(ItemEntity* item) override;
    bool CanWork() override;
    void StartWork(float addSec) override;
    void AddMoney(double value, const Vec3& formPos) override;

    void ShowUnlockInfo() override;
    void OnShow(const UserData& userData) override;
    void Clear() override;

private:
    void AddSpawner();

    std::optional<int> bgmSoundID;
};

}  // namespace game
