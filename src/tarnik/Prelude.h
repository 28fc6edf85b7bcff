// Makes the names of the layer below visible in the framework core.
#pragma once

#include "base/Ref.h"
#include "base/Type.h"

namespace tarnik {

using namespace base;

}  // namespace tarnik
