/*
 * Registers the world's data, bindings and scene components with Types. The bindings of stations
 * are taken from StationViews, so a view added to that list is registered without a change here.
 */
#include "game/GameTypes.h"
#include "world/StationViews.h"
#include "world/model/DataWorld.h"
#include "world/scene/AreaShowComponent.h"
#include "world/scene/CameraPositionClampComponent.h"
#include "world/scene/Furniture.h"
#include "world/scene/Obstacles.h"
#include "world/scene/StationBinds.h"
#include "world/scene/TriggerComponent.h"
#include "world/scene/WorldBinds.h"

namespace game {

void RegisterWorldTypes() {
    Types::Register<DataWorld>();
    // Content names the binding of every kind of station on its template.
    StationViews::ForEach([]<class View> { Types::Register<typename View::Binding>(); });
    // These bindings belong to no view in StationViews, so each has to be named by hand, as do the
    // components below.
    Types::RegisterAll<WorldBind, MoneyKuangBind, MoneyBind, ProgressUIBind, ItemBind, ToiletSeatBind>();
    Types::RegisterAll<AdRewardBind, AdSpawnPointBind, WorldMapStateBind>();
    Types::RegisterAll<TriggerComponent, TouchProgressComponent, AreaShowComponent, CameraPositionClampComponent>();
    Types::RegisterAll<ChangeGraphSize, StaticObstacle, DoorComponent, TableComponent, SeatsSolid>();
}

}  // namespace game
