// Makes the components that show and look at models known to content.
#pragma once

namespace engine {

void RegisterModelTypes();

}  // namespace engine
