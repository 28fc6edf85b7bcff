// The courier who fetches a take-out order. The player hands over the pizzas; the order's form pays.
#pragma once

#include "characters/common/CharacterEntity.h"
#include "characters/common/SpecialOrderUIBind.h"
#include "engine/canvas/Image.h"
#include "progression/orders/SpecialOrderManager.h"
#include "world/items/ItemEntity.h"
#include "world/scene/TriggerComponent.h"

namespace game {

struct SpecialTakeoutCharacterData : SpawnData {
    static SpecialTakeoutCharacterData* Create(const SceneObject& spawnNode, game::SpecialOrderData& specialOrderData,
                                               bool isFirstShow);
    void Clear() override;

    Ref<game::SpecialOrderData> SpecialOrderData;
    // The order then starts only after a dialog.
    bool IsFirstShow = false;
};

struct SpecialTakeoutCharacterBind : BindSceneBehaviour {
    Ref<SpecialOrderUIBind> SpecialOrderUI;
    Ref<SceneObject> ItemParent;
    Ref<TriggerComponent> GetItemTouch;
    Ref<Image> ImgTakeout;
    // For the first world, and for all others.
    std::vector<Sprite> OrderImgs;

    void Describe(Fields& fields) override;
};

class SpecialTakeoutCharacterEntity
    : public CharacterEntity<SpecialTakeoutCharacterEntity, SpecialTakeoutCharacterBind, SpecialTakeoutCharacterData>,
      public ITouchGetItemInterface,
      public IOpenUIInterface {
public:
    static constexpr char fsmName[] = "SpecialTakeoutCharacter_{0}";

    ItemStack itemEntities;

    Operate GetOperate(const TriggerComponent&) override { return Operate::PutOutItem; }
    ProduceItemType GetTouchGetItemType() override { return ProduceItemType::Pizza; }
    SceneObject& GetPutItemNode() override { return *BindComponent->ItemParent; }
    bool CanPutItem() override;
    void GetItem(ItemEntity* itemEntity) override;

    void OpenUI() override;
    void CloseUI() override { isOpen = false; }

    // At the exit: closes the order, with credit, and hides.
    void Depart();

private:
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

    // Of the world that it came to.
    Ref<SpecialOrderManager> m_Orders;
    bool isOpen = false;
};

}  // namespace game
