// A pizza oven or a juice machine. It makes items until its stack is full.
#pragma once

#include "game/common/TimeKeepData.h"
#include "world/items/ItemEntity.h"
#include "world/model/StationInfos.h"
#include "world/views/BaseModuleChild.h"

namespace game {

class ProduceEntityChild : public BaseLevelModuleChild<ProduceBind, ProduceInfo>, public ITouchPutOutItemInterface {
public:
    // The unlocked machines of that kind take turns, whoever asks. Null if there is none.
    static ProduceEntityChild* NextInTurn(ProduceItemType itemType);

    ItemStack itemEntities;

    Operate GetOperate(const TriggerComponent&) override { return Operate::GetItem; }
    ProduceItemType GetTouchPutItemType() override { return Data->ProduceItemType; }
    bool CanGetItem() override { return !itemEntities.empty(); }
    Ref<ItemEntity> PutOutItem() override { return TakeTop(itemEntities); }
    TriggerComponent& GetItemNode() override { return *BindComponent->PutItemTouch; }

    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

private:
    bool IsFull();
    void ShowProduceItem(int count);
    void RefreshSound();
    void StopSound(float fadeSeconds);

    Ref<TimeKeepData> workTimeKeepData;
    std::vector<Ref<ClipPlayer>> animations;
    std::optional<int> soundID;
};

}  // namespace game
