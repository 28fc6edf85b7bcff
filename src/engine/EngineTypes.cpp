#include "engine/EngineTypes.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/Physics.h"

#include "engine/model/ModelTypes.h"
#include "engine/navigation/NavigationTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterModelTypes();
    RegisterAnimationTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    RegisterNavigationTypes();
}

}  // namespace engine
