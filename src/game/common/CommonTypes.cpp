#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"

namespace game {

void RegisterCommonTypes() {
    // Shared components and the tables' rows.
}

}  // namespace game
