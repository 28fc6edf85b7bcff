/*
 * Receives items through the bin's touch trigger, lets each fly in an arc to the bin and hides it
 * on landing.
 */
#include "world/stations/TrashCanEntityChild.h"

#include "game/common/ConstClassValue.h"
#include "world/items/ItemEntity.h"

namespace game {
namespace {

constexpr float ThrowHeight = 2;

}  // namespace

void TrashCanEntityChild::GetItem(ItemEntity* item) {
    if (!item) return;
    // Detached first, so that the item no longer moves with its former parent during the jump.
    item->Node().SetParent(nullptr);
    item->JumpPlace(BindComponent->RubbishEndPos->Position(), ThrowHeight, ConstClassValue::ItemGetJumpTime,
                    Space::World)
        .OnComplete({item, &ItemEntity::Hide});
}

void TrashCanEntityChild::OnShow(const UserData& userData) {
    BaseModuleChild::OnShow(userData);
    BindComponent->GetItemTouch->SendTarget = this;
}

}  // namespace game
