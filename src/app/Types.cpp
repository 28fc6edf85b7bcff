/*
 * Registers the types layer by layer: the engine's, then tarnikhost's, then the game's.
 */
#include "app/Types.h"

#include "engine/EngineTypes.h"
#include "game/GameTypes.h"
#include "tarnikhost/TarnikHostTypes.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    tarnikhost::RegisterTarnikHostTypes();
    game::RegisterGameTypes();
}

}  // namespace app
