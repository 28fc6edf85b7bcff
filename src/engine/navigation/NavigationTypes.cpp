/*
 * Registers the navigation types in one call; a further type joins the list here.
 */
#include "engine/navigation/NavigationTypes.h"

#include "base/Type.h"
#include "engine/navigation/NavAreas.h"
#include "engine/navigation/PathAgent.h"

namespace engine {

void RegisterNavigationTypes() {
    Types::RegisterAll<NavFloor, NavTagArea, PenaltyArea, PathAgent, PathRequester>();
}

}  // namespace engine
