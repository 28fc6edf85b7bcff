#include "app/Types.h"

#include "engine/EngineTypes.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
}

}  // namespace app
