// Asks the player to rate the game.
#pragma once

namespace Quorvane {

struct QVRateMgr {
    static void ShowRate();
    // Goes straight to the game's page in the store.
    static void ShowJumpRate();
};

}  // namespace Quorvane
