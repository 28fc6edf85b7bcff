// Stacks of items in a character's hands.
#pragma once

#include "game/common/ConstClassValue.h"
#include "world/items/ItemEntity.h"

namespace game {

// The item jumps onto the stack, which stands on `hands`.
void Carry(ItemEntity& item, SceneObject& hands, ItemStack& stack, float jumpHeight = 1,
           float time = ConstClassValue::ItemGetJumpTime);
// Hides the items that are still shown, and empties the stack.
void HideAll(ItemStack& stack);

}  // namespace game
