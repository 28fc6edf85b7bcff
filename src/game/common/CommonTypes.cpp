#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/common/RandomPointComponent.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/camera/FollowCameraComponent.h"
#include "game/common/effects/AnimatorShowObjComponent.h"
#include "game/common/effects/LoopActions.h"
#include "game/common/effects/ShowEffectComponent.h"

namespace game {

void RegisterCommonTypes() {
    Types::RegisterAll<RandomPointComponent, DataControlCamera, FollowCameraComponent>();
    Types::RegisterAll<MoveLoopActionComponent, RoundActionComponent, ScaleLoopActionComponent>();
    Types::RegisterAll<ShowEffectComponent, AnimatorShowObjComponent>();
}

}  // namespace game
