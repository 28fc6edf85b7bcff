#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"

namespace game {

void RegisterShellTypes() {
    // The entry component, the procedures and the shell's data modules.
}

}  // namespace game
