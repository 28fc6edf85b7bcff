// A small window of the system's with a message and a button, for what a player must read when the game's own window
// can not be had.
#pragma once

#include <string>

namespace platform {

// Waits until the player closes it. Does nothing where there is no display to show it on.
void ShowMessageWindow(const std::string& title, const std::string& message);

}  // namespace platform
