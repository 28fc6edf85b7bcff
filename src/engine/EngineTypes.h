// Makes the engine's components known to content.
#pragma once

namespace engine {

void RegisterEngineTypes();

}  // namespace engine
