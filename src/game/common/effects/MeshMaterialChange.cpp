/*
 * Tints the mesh renderer of its object with a colour from one of four sets, chosen by index.
 */
#include "game/common/effects/MeshMaterialChange.h"

#include "engine/content/Fields.h"

namespace game {

void MeshMaterialChange::SetMaterial(int index) {
    // Looked up on the first call and kept; the object needs a MeshRenderer.
    if (!m_MeshRenderer) m_MeshRenderer = Node().GetComponent<MeshRenderer>();
    const std::vector<Color>& set = index == 1   ? materials2
                                    : index == 2 ? materials3
                                    : index == 3 ? materials4
                                                 : materials1;
    // An empty set gives a default Color.
    m_MeshRenderer->Tint = set.empty() ? Color() : set.front();
}

void MeshMaterialChange::Describe(Fields& fields) {
    fields.Optional("materials1", materials1);
    fields.Optional("materials2", materials2);
    fields.Optional("materials3", materials3);
    fields.Optional("materials4", materials4);
}

}  // namespace game
