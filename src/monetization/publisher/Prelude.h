// The publisher's layer keeps to its own namespace, and sees the names of the game.
#pragma once

#include "game/Prelude.h"

namespace Quorvane {

using namespace game;

}  // namespace Quorvane
