// Sends a station its clients: one kind, at a fixed interval, while its queue has room, once the step that unlocks the
// station has finished. The station adds it on the world's own object.
#pragma once

#include "game/common/RestaurantEnums.h"
#include "game/common/TimeKeepData.h"
#include "game/common/binding/EntityChildView.h"
#include "world/scene/WorldBinds.h"

namespace game {

class CustomerEntity;
class GameEventInfo;
struct GameEventFinishEventArg;

struct CreateCustomerData : IReference {
    static CreateCustomerData* Create(CustomerOrderType customerType, float createInterTime);
    void Clear() override {}

    CustomerOrderType CustomerType{};
    float CreateInterTime = 0;
};

class CreateCustomerChild : public EntityChildViewBindBehaviour<WorldBind> {
public:
    Ref<CreateCustomerData> Data;

    // 0 while the station is locked.
    int GetCustomMaxCount() const;
    // Whether the guest takes up room in this spawner's queue.
    bool CheckCustomer(const CustomerEntity& entity) const;
    void ClearTimeKeep() { ReferencePool::ReleaseIfHeld(timeKeepData); }

    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

private:
    void OnEvent_GameEventFinishEventArg(const GameEventFinishEventArg& e);
    int CountClients() const;
    bool DrawVip() const;
    void SpawnCar();
    void SpawnGuest();

    Ref<TimeKeepData> timeKeepData;
    bool guideIsFinish = false;
    // The step after which VIPs come for pizza.
    Ref<GameEventInfo> gameEventInfo;
    int createCount = 0;
};

}  // namespace game
