#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"

#include "engine/model/ModelTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterModelTypes();
    RegisterAudioTypes();
}

}  // namespace engine
