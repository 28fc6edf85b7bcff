// The view of each kind of station, in the order in which the world builds them: one on every binding of the view's
// kind in the world's scene, with the record that the binding's number names. The bindings are registered from here.
// What else a kind is, is in its entry of world/model/StationKinds.h, which the view's record names.
#pragma once

#include "world/stations/AreaEntityChild.h"
#include "world/stations/CashierDeskEntityChild.h"
#include "world/stations/DiningTableEntityChild.h"
#include "world/stations/DoorEntityChild.h"
#include "world/stations/DriveThruEntityChild.h"
#include "world/stations/PackageTableEntityChild.h"
#include "world/stations/PickUpRoomEntityChild.h"
#include "world/stations/ProduceEntityChild.h"
#include "world/stations/Rooms.h"
#include "world/stations/ToiletRoomEntityChild.h"
#include "world/stations/TrashCanEntityChild.h"

namespace game {

template <class... Views>
struct ViewList {
    // Calls visit.template operator()<View>() for each view, in order.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        (visit.template operator()<Views>(), ...);
    }
};

using StationViews =
    ViewList<HRRoomEntityChild, UpgradeOfficeEntityChild, AreaEntityChild, TrashCanEntityChild, PackageTableEntityChild,
             CashierDeskEntityChild, DriveThruEntityChild, ProduceEntityChild, DoorEntityChild, DiningTableEntityChild,
             PickUpRoomEntityChild, ToiletRoomEntityChild, DressRoomEntityChild>;

}  // namespace game
