#include "base/Type.h"
#include "characters/customer/CustomerBind.h"
#include "characters/player/ClientCharacterBind.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"

namespace game {

void RegisterCharacterTypes() {
    Types::RegisterAll<ClientCharacterBind, CustomerBind, SpecialOrderUIBind>();
}

}  // namespace game
