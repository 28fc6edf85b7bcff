/*
 * Gives the characters one call that registers their scene types with Types. CarEntity and
 * RealEstateAgentEntity are not in the lists; what stands there is the bind each of them is built
 * on, CarBind and RealEstateAgentBind.
 */
#include "base/Type.h"
#include "characters/agent/RealEstateAgentEntity.h"
#include "characters/car/CarEntity.h"
#include "characters/customer/CustomerBind.h"
#include "characters/hire/HireEntity.h"
#include "characters/hire/StaffStand.h"
#include "characters/player/ClientCharacterBind.h"
#include "characters/player/RefusalSign.h"
#include "characters/robot/RobotEntityChild.h"
#include "characters/robot/RobotMoveEntityChild.h"
#include "characters/takeout/SpecialTakeoutCharacterEntity.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"

namespace game {

void RegisterCharacterTypes() {
    Types::RegisterAll<ClientCharacterBind, RefusalSign, CustomerBind, SpecialOrderUIBind>();
    Types::RegisterAll<CarBind, HireBind, RealEstateAgentBind, SpecialTakeoutCharacterBind, StaffStand>();
    Types::RegisterAll<RobotEntityBind, RobotMoveEntityBind>();
}

}  // namespace game
