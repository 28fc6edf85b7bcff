// Brings the analytics services up, and joins an event's parts into the name that the first of them receives.
#pragma once

#include <optional>

#include "engine/services/Analytics.h"
#include "monetization/publisher/Prelude.h"

namespace Quorvane {

// An argument that is missing is left out of the name.
struct EventArguments : std::vector<std::optional<EventValue>> {
    using vector::vector;
};

struct AnalyticsManager {
    static void Initialize();

    static void TrackGameStarted(int level);
    static void TrackGameFinished(bool win, int level);
    // One event for each entry.
    static void TrackCustomEvent(std::string_view eventName, const EventParameters& dictionary);
    static void TrackCustomEvent(std::string_view eventName, const EventArguments& args);
};

}  // namespace Quorvane
