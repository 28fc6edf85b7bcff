// Turns a list of parts, as docs/models.md describes it, into one mesh.
#pragma once

#include "engine/Prelude.h"
#include "engine/model/Mesh.h"

namespace engine {

// Throws a ContentError for a mistake in the parts, or in a file that they use.
Mesh BuildMesh(const ContentNode& parts, ContentLibrary& library);

}  // namespace engine
