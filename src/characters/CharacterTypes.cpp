#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"

namespace game {

void RegisterCharacterTypes() {
    // The characters' bindings.
}

}  // namespace game
