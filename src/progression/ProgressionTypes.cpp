#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"

namespace game {

void RegisterProgressionTypes() {
    // The features' data modules and the guide.
}

}  // namespace game
