#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"

namespace game {

void RegisterMonetizationTypes() {
    // Ads, purchases and analytics.
}

}  // namespace game
