#include "characters/common/Carrying.h"

#include "game/common/ConstClassValue.h"

namespace game {

void Carry(ItemEntity& item, SceneObject& hands, ItemStack& stack) {
    item.Node().SetParent(&hands);
    item.JumpPlace(StackOffset(item.Data->ItemType, stack.size()), 1, ConstClassValue::ItemGetJumpTime, Space::Self);
    stack.push_back(&item);
}

void HideAll(ItemStack& stack) {
    for (const Ref<ItemEntity>& item : std::exchange(stack, {})) {
        if (item && item->Available()) item->Hide();
    }
}

}  // namespace game
