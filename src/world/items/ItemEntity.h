// A pizza, a juice, a package or a piece of rubbish: anything that is stacked and carried.
#pragma once

#include "engine/animation/Tween.h"
#include "game/common/SpawnData.h"
#include "game/common/binding/EntiyLogicBindBehaviour.h"
#include "world/scene/WorldBinds.h"

namespace engine {
class ClipPlayer;
}

namespace game {

struct ItemData : SpawnData {
    static ItemData* Create(ProduceItemType itemType, const Vec3& spawnPos);

    ProduceItemType ItemType{};
};

class ItemEntity : public EntiyLogicBindBehaviour<ItemBind> {
public:
    static Ref<ItemEntity> Show(ProduceItemType itemType, const Vec3& position);

    Ref<ItemData> Data;
    // What it adds to a payment.
    double Money = 0;
    Ref<ClipPlayer> Animation;

    void SetItemMoney(double money) { Money = money; }
    // Turns upright on the way. Hiding the item ends the jump without its callback.
    Tween JumpPlace(const Vec3& endPos, float jumpHeight, float time, Space space);
    // Leaves its carrier for that place in a stack that stands at `base`.
    void JumpOntoStack(const SceneObject& base, ProduceItemType stackType, size_t index);
    // From now on it glides to that pose whenever it is elsewhere and at rest.
    void RefreshEndPos(Space space, const Vec3& endPos, const Vec3& endAngle, Ease ease);
    void StopMove();
    void Hide();

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    Vec3 moveEndPos{0};
    Vec3 moveEndAngle{0};
    Space MoveSpace = Space::World;
    bool isNeedRefreshMove = false;
    Ease MoveEase{};
};

// Bottom first.
using ItemStack = std::vector<Ref<ItemEntity>>;

// Empty if the stack is.
Ref<ItemEntity> TakeTop(ItemStack& stack);
// However many a stack holds, it is drawn no higher than this many: the rest lie in the top one's place. A counter that
// is stocked faster than it sells, or hands full of plates, would otherwise raise a tower over the room, over the pads
// behind it and up under the interface.
inline constexpr size_t MostDrawnInAStack = 12;
// Of that place in a stack, from its base.
Vec3 StackOffset(ProduceItemType itemType, size_t index);

}  // namespace game
