// Makes the engine and the foundations visible in the platform layer.
#pragma once

#include "engine/Prelude.h"

namespace platform {

using namespace engine;

}  // namespace platform
