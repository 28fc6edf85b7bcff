// Makes the layers below visible in the application.
#pragma once

#include "platform/Prelude.h"

namespace app {

using namespace platform;

}  // namespace app
