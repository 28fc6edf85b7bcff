/*
 * Calls the registration function of each part of the game in turn, common types first.
 */
#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
    RegisterCommonTypes();
    RegisterShellTypes();
    RegisterMonetizationTypes();
    RegisterWorldTypes();
    RegisterCharacterTypes();
    RegisterProgressionTypes();
    RegisterUITypes();
    RegisterDebugTypes();
}

}  // namespace game
