// Makes the names of the layers below visible in the game.
#pragma once

#include "tarnikhost/Prelude.h"

namespace game {

using namespace tarnikhost;

}  // namespace game
