// The window at which cars queue for packages. Each cycle of work hands one to the first car, at the window's price.
#pragma once

#include "world/items/ItemEntity.h"
#include "world/model/StationInfos.h"
#include "world/views/LineUpChild.h"
#include "world/views/WorkStationView.h"

namespace game {

class DriveThruEntityChild : public BaseWorkModuleChild<DriveThruBind, DriveThruInfo>, public ICanGetMoneyInterface {
public:
    ItemStack itemEntities;
    Ref<LineUpChild> CashierLineUp;
    Ref<game::MoneyKuangChild> MoneyKuangChild;

    ProduceItemType GetTouchGetItemType() override { return ProduceItemType::Package; }
    void GetItem(ItemEntity* item) override;
    bool CanWork() override;
    void StartWork(float addSec) override;
    void AddMoney(double value, const Vec3& formPos) override;
    // The packing table.
    ITouchPutOutItemInterface* MissionSource(const MissionInfo& mission, std::string_view useData) override;

    void OnShow(const UserData& userData) override;

private:
    void HandOver(ICanLineInterface& car);
};

}  // namespace game
