/*
 * Builds a mesh at the first request for its parts' hash and returns the stored one afterwards;
 * growth of the map leaves references handed out earlier valid.
 */
#include "engine/model/ModelSystem.h"

#include "base/Console.h"
#include "engine/content/ContentNode.h"
#include "engine/model/MeshBuilder.h"
#include "engine/scene/Engine.h"

namespace engine {

const Mesh& ModelSystem::MeshOf(const ContentNode& parts) {
    const auto [entry, isNew] = m_Meshes.try_emplace(parts.Hash());
    Mesh& mesh = entry->second;
    if (isNew) {
        Guarded("Model", [&] { mesh = BuildMesh(parts, Engine::Current().Content()); });
        // The new entry is already counted, so serials start at 1.
        mesh.Serial = static_cast<uint32_t>(m_Meshes.size());
    }
    return mesh;
}

}  // namespace engine
