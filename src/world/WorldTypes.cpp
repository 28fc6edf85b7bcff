#include "base/Type.h"
#include "game/GameTypes.h"
#include "world/model/DataWorld.h"

namespace game {

void RegisterWorldTypes() {
    Types::Register<DataWorld>();
}

}  // namespace game
