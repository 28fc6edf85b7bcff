// Keeps the meshes of a run, one for each distinct list of parts, and knows which objects show one.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Prelude.h"
#include "engine/model/Mesh.h"
#include "engine/scene/System.h"

namespace engine {

class MeshRenderer;

class ModelSystem : public System {
public:
    ModelSystem() : System(Phase::Never) {}

    // Built when it is first asked for, and kept to the end of the run. A mistake in the parts is logged once and
    // leaves the mesh empty.
    const Mesh& MeshOf(const ContentNode& parts);

    // Those that are active and enabled.
    const std::vector<MeshRenderer*>& Renderers() const { return m_Renderers; }

private:
    friend class MeshRenderer;

    std::unordered_map<uint64_t, Mesh> m_Meshes;
    std::vector<MeshRenderer*> m_Renderers;
};

}  // namespace engine
