/*
 * Gives the states access to the shown world and ties the guests' speed to their animation.
 */
#include "characters/common/CharacterState.h"

#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"

namespace game {

using namespace ConstClassValue;

WorldEntity& ShownWorld() {
    return *WorldEntity::Current();
}

float GuestStride(Animator& animator) {
    // Asks for the walk; the speed stays 0 until a walking state plays, so guests do not slide.
    animator.SetFloat(Animation_Speed, 1);
    const std::string_view state = animator.StateName();
    const bool walks =
        state == Aniamtion_WalkName || state == Aniamtion_TakeWalkName || state == Aniamtion_StomachacheWalkName;
    return walks ? Lauch::World->GetCustomMoveSpeed() : 0;
}

}  // namespace game
