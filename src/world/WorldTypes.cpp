#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"

namespace game {

void RegisterWorldTypes() {
    // The worlds' records and the stations' bindings.
}

}  // namespace game
