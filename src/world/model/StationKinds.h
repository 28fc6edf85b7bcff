// Every kind of station, described once: the key and number of its saved record, how many a world has, and what the
// world's lookups, the guide and the debug menu may do with it. The lists of kinds elsewhere are read from here, and
// the views that the world builds for them are listed in world/StationViews.h.
#pragma once

#include <span>
#include <string_view>

#include "world/model/ModuleInfo.h"

namespace game {

class WorldInfo;

enum class StationCount {
    // One to a world, number 1.
    One,
    // One to a world, with the number that its unlock row gives it.
    OneNumbered,
    // Several, told apart by their numbers.
    Many,
};

struct StationKind {
    game::ModuleType ModuleType = game::ModuleType::None;
    // Of its record's data node, below the world's; {0} is its number.
    std::string_view RecordKey;
    StationCount Count = StationCount::One;
    // Makes its record from an unlock row, and keeps it where the world's own field for the kind is. Without it the
    // world makes the records itself (the trash cans).
    BaseModuleTaskConfig* (*CreateRecord)(const StationKind& kind, UnlockModuleConfigInfo& row,
                                          WorldInfo& world) = nullptr;
    // The world entity finds its view from its record.
    bool ViewFoundByRecord = false;
    // Its views are also built for bindings on inactive objects.
    bool BindsMayBeInactive = false;
    // Its place in "unlock everything" of the debug menu, from 1; 0 leaves it out.
    int DebugUnlockOrder = 0;

    bool IsNumbered() const { return Count == StationCount::Many; }
};

// In the order of ModuleType.
std::span<const StationKind> StationKinds();
// Nothing for None, or for a number that names no kind.
const StationKind* FindStationKind(game::ModuleType type);

}  // namespace game
