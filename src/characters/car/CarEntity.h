// A car of the drive-thru. It queues along the lane, takes its packages at the window, pays and drives off.
#pragma once

#include "characters/common/CharacterEntity.h"
#include "engine/animation/Spline.h"
#include "engine/canvas/Image.h"
#include "game/common/binding/BindSceneBehaviour.h"
#include "ui/widgets/TextTaskImageComponent.h"
#include "world/Interactions.h"

namespace game {

struct CarData : SpawnData {
    static CarData* Create(Spline& carPath, CustomerOrderType customerType);

    CustomerOrderType CustomType{};
    Ref<Spline> CarPath;
};

struct CarBind : BindSceneBehaviour {
    Ref<SceneObject> ItemParent;
    // The order bubble.
    Ref<SceneObject> UI;
    Ref<TextTaskImageComponent> textTaskImageComponent;
    Ref<Image> ImgOrder;
    // For the first world, and for all others.
    std::vector<Sprite> OrderImgs;

    void Describe(Fields& fields) override;
};

class CarEntity : public CharacterEntity<CarEntity, CarBind, CarData>, public ICanLineInterface {
public:
    static constexpr char fsmName[] = "CarFsm_{0}";

    // The packages received, and what they are worth.
    int itemCount = 0;
    double itemGold = 0;

    bool CanGo() override { return true; }
    bool CanGetItem() override;
    bool IsWaitingForOrder() override;
    void AddItemEntity(ItemEntity* itemEntity) override;
    Vec3 GetMoneySpawnPos() const;

private:
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
};

}  // namespace game
