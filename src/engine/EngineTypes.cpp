/*
 * Registers the engine's types part by part, from models to navigation, through one function for
 * each part; a new part needs its own call here.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/physics/Physics.h"

#include "engine/model/ModelTypes.h"
#include "engine/navigation/NavigationTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterModelTypes();
    RegisterCanvasTypes();
    RegisterAnimationTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    RegisterNavigationTypes();
}

}  // namespace engine
