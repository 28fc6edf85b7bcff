// The bin. It is always there, and swallows any amount of rubbish.
#pragma once

#include "world/model/StationInfos.h"
#include "world/views/BaseModuleChild.h"

namespace game {

class TrashCanEntityChild : public BaseModuleChild<TrashCanBind, TrashCanInfo>, public ITouchGetItemInterface {
public:
    Operate GetOperate(const TriggerComponent&) override { return Operate::PutOutItem; }
    ProduceItemType GetTouchGetItemType() override { return ProduceItemType::Rubbish; }
    SceneObject& GetPutItemNode() override { return BindComponent->GetItemTouch->Node(); }
    void GetItem(ItemEntity* item) override;

    void OnShow(const UserData& userData) override;
};

}  // namespace game
