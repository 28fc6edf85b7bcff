// What the hosts need to know about the running game.
#pragma once

namespace app {

// True until the first playable frame.
bool IsLoading();

}  // namespace app
