#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"

namespace game {

void RegisterUITypes() {
    // Widgets, forms and their bindings.
}

}  // namespace game
