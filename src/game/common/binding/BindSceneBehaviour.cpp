/*
 * Collects the buttons of a binding, keeping those with no target or with this binding as target.
 */
#include "game/common/binding/BindSceneBehaviour.h"

namespace game {

void UIBindSceneBehaviour::InitButton() {
    autoAddListenerButtonList = Node().GetComponentsInChildren<AutoAddListenerButton>(Search::All);
    std::erase_if(autoAddListenerButtonList, [&](const auto& each) { return each->target && each->target != this; });
}

}  // namespace game
