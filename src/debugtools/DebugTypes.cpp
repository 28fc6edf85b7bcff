/*
 * Hands the debug helper, the menu and both gizmo markers to the type registry.
 */
#include "debugtools/DebugMenu.h"
#include "debugtools/DebuggerHelper.h"
#include "debugtools/GizmoComponents.h"
#include "game/GameTypes.h"

namespace game {

void RegisterDebugTypes() {
    Types::RegisterAll<DebuggerHelper, DebugMenu, GizmoLine, GizmoPoint>();
}

}  // namespace game
