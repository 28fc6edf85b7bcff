/*
 * Registers the guide's UI binding and the buff and dress data with the type registry.
 */
#include "base/Type.h"
#include "game/GameTypes.h"
#include "progression/buffs/DataBuff.h"
#include "progression/dress/DataDress.h"
#include "progression/guide/GuideUIEntity.h"

namespace game {

void RegisterProgressionTypes() {
    Types::Register<GuideUIBind>();
    Types::RegisterAll<DataBuff, DataDress>();
}

}  // namespace game
