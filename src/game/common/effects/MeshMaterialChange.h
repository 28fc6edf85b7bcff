// Switches the mesh on its object between four sets of materials. A material is a tint, and a mesh wears one: the
// first of the set.
#pragma once

#include <vector>

#include "engine/model/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

class MeshMaterialChange : public Component {
public:
    std::vector<Color> materials1, materials2, materials3, materials4;

    // From 0 to 3; any other index means the first set.
    void SetMaterial(int index);
    // A tint is a value, so there is nothing that sharing would save.
    void SetSharedMaterial(int index) { SetMaterial(index); }

    void Describe(Fields& fields) override;

private:
    Ref<MeshRenderer> m_MeshRenderer;
};

}  // namespace game
