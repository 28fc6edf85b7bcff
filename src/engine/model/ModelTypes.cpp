/*
 * Registers eight component types in one call, including some from outside the model code, such as
 * FollowRig.
 */
#include "engine/model/ModelTypes.h"

#include "base/Type.h"
#include "engine/model/MeshRenderer.h"
#include "engine/model/Projector.h"
#include "engine/scene/FollowRig.h"
#include "engine/scene/Styles.h"

namespace engine {

void RegisterModelTypes() {
    Types::RegisterAll<Camera, FollowRig, MeshRenderer, Projector, SeenThrough, StaticBatch, WornStyles,
                       StyledChildren>();
}

}  // namespace engine
