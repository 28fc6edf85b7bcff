// Keeps a marker that stands in the world, such as the arrow over the next thing to do, from showing through the
// interface: the meshes at and below its object are switched off while any of them would be seen where the interface
// has a text or a button.
#pragma once

#include <vector>

#include "engine/model/MeshRenderer.h"

namespace engine {

class GivesWayToInterface : public Component {
private:
    void OnLateFrame() override;
    void OnDisable() override;

    void Show(bool isShown);

    std::vector<Ref<MeshRenderer>> m_Meshes;
    bool m_IsHidden = false;
};

}  // namespace engine
