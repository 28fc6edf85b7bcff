/*
 * Builds the fly-effect event whose icons start at mid-screen. The size is read at each call: 1080
 * by 1920 gives the point 540, 960.
 */
#include "game/common/GameEvents.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"

namespace game {

ShowFlyGoodEffectEventArg* ShowFlyGoodEffectEventArg::CreateFromCentre(game::GoodType prizeType,
                                                                       const Vec2& endScreenPoint) {
    const Screen& screen = SystemOf<Screen>();
    return Create(prizeType, Vec2(screen.Width() / 2, screen.Height() / 2), endScreenPoint);
}

}  // namespace game
