#include "app/Types.h"

#include "engine/EngineTypes.h"
#include "tarnikhost/TarnikHostTypes.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    tarnikhost::RegisterTarnikHostTypes();
}

}  // namespace app
