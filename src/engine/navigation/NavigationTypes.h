// Makes the path-finding components known to content.
#pragma once

namespace engine {

void RegisterNavigationTypes();

}  // namespace engine
