/*
 * Moves items onto a stack in a character's hands, and clears such a stack.
 */
#include "characters/common/Carrying.h"

namespace game {

void Carry(ItemEntity& item, SceneObject& hands, ItemStack& stack, float jumpHeight, float time) {
    item.Node().SetParent(&hands);
    // The size is read before the push, so the first item gets the offset for 0.
    item.JumpPlace(StackOffset(item.Data->ItemType, stack.size()), jumpHeight, time, Space::Self);
    stack.push_back(&item);
}

void HideAll(ItemStack& stack) {
    for (const Ref<ItemEntity>& item : std::exchange(stack, {})) {
        if (item && item->Available()) item->Hide();
    }
}

}  // namespace game
