// Stacks of items in a character's hands.
#pragma once

#include "world/items/ItemEntity.h"

namespace game {

// The item jumps onto the stack, which stands on `hands`.
void Carry(ItemEntity& item, SceneObject& hands, ItemStack& stack);
// Hides the items that are still shown, and empties the stack.
void HideAll(ItemStack& stack);

}  // namespace game
