// Makes the names of the layers below visible in the framework's engine layer.
#pragma once

#include "engine/Prelude.h"
#include "tarnik/Prelude.h"

namespace tarnikhost {

using namespace base;
using namespace engine;
using namespace tarnik;

}  // namespace tarnikhost
