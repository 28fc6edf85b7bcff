/*
 * Registers the three monetization Data classes, each with Data as its base, and one publisher
 * behaviour with the type registry.
 */
#include "base/Type.h"
#include "game/GameTypes.h"
#include "monetization/DataAdvertising.h"
#include "monetization/DataBuriedEvent.h"
#include "monetization/InitializeGamingServices.h"
#include "monetization/publisher/RUDIDOvuzidBehaviour.h"

namespace game {

void RegisterMonetizationTypes() {
    Types::Register<DataAdvertising, Data>();
    Types::Register<DataBuriedEvent, Data>();
    Types::Register<InitializeGamingServices, Data>();
    Types::Register<Quorvane::RUDIDOvuzidBehaviour>();
}

}  // namespace game
