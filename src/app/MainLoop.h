// The game in its window.
#pragma once

#include "app/Application.h"

namespace app {

// Returns when the player quits. Throws, with a message for the player, if the game does not get as far as play. With a
// path, what the frames cost is written there at the end.
void PlayInWindow(const Options& options, const std::string& frameLogPath = {});

}  // namespace app
