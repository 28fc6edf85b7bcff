#include "base/Type.h"
#include "game/GameTypes.h"
#include "progression/buffs/DataBuff.h"
#include "progression/dress/DataDress.h"

namespace game {

void RegisterProgressionTypes() {
    Types::RegisterAll<DataBuff, DataDress>();
}

}  // namespace game
