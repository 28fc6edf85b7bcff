/*
 * Registers the shell's classes with the type registry in three groups: the entry component with
 * its data modules, the procedures from launch to battle, and the world transition together with
 * the map's procedure and classes.
 */
#include "game/GameTypes.h"
#include "game/shell/DataOffLine.h"
#include "game/shell/DataSignIn.h"
#include "game/shell/DataSystem.h"
#include "game/shell/Lauch.h"
#include "game/shell/map/WorldMapEntity.h"
#include "game/shell/procedures/MapProcedures.h"
#include "game/shell/procedures/PlayProcedures.h"
#include "game/shell/procedures/StartProcedures.h"

namespace game {

void RegisterShellTypes() {
    Types::RegisterAll<Lauch, DataSystem, DataOffLine, DataSignIn>();
    Types::RegisterAll<ProcedureLaunch, ProcedureSplash, ProcedurePreload, ProcedureMain, ProcedureBattle>();
    Types::RegisterAll<ProcedureWorldTransition, ProcdureMap, WorldMapBind, WorldMapStage>();
}

}  // namespace game
