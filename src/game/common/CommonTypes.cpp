/*
 * Hands the common folder's components, data module and config tables to the type registry. There
 * is no other logic here: the types are passed as template arguments, so their headers have to be
 * included above, and RegisterGameTypes calls this before the other folders' functions.
 */
#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/common/RandomPointComponent.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/camera/FollowCameraComponent.h"
#include "game/common/config/FeatureTables.h"
#include "game/common/config/RewardTables.h"
#include "game/common/config/WorldTables.h"
#include "game/common/effects/AnimatorShowObjComponent.h"
#include "game/common/effects/DrawingOrder.h"
#include "game/common/effects/LoopActions.h"
#include "game/common/effects/MeshMaterialChange.h"
#include "game/common/effects/ProjectionComponent.h"
#include "game/common/effects/ShowEffectComponent.h"
#include "game/common/goods/DataGood.h"

namespace game {

void RegisterCommonTypes() {
    // A type left out of these lists still compiles, but this function then doesn't register it,
    // so a new one has to be added by hand.
    Types::RegisterAll<ChangeSpriteRenderDepth, ChangeUIDepth, MeshMaterialChange, ProjectionComponent>();
    Types::Register<DataGood>();
    // Config types, split over three calls; the components follow after them.
    Types::RegisterAll<GameEventConfig, UnlockModuleConfig, LevelModuleConfig, LevelConfig, HireConfig,
                       GatePassConfig>();
    Types::RegisterAll<RewardConfig, StoreConfig, SignInConfig, DressConfig>();
    Types::RegisterAll<ChallengeConfig, DeliveryConfig, NameConfig, RankChallengeConfig, RankChallengeValueConifg,
                       SpecialMissionConfig>();
    Types::RegisterAll<RandomPointComponent, DataControlCamera, FollowCameraComponent>();
    Types::RegisterAll<MoveLoopActionComponent, RoundActionComponent, ScaleLoopActionComponent>();
    Types::RegisterAll<ShowEffectComponent, AnimatorShowObjComponent>();
}

}  // namespace game
