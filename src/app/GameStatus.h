// What the hosts need to know about the running game.
#pragma once

namespace app {

// True until the first playable frame.
bool IsLoading();

// Call after each frame. Once the game has loaded without logging an error, the save may be written; until then every
// change waits in memory, so that a start that is refused leaves the save as it found it.
void AllowSavingOnceLoaded();

}  // namespace app
