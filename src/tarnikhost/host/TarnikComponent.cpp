/*
 * Places helper objects below the component that uses them.
 */
#include "tarnikhost/host/TarnikComponent.h"

#include "engine/scene/SceneObject.h"

namespace tarnikhost {

SceneObject& TarnikComponent::Adopt(SceneObject& node, std::string name) const {
    node.Name = std::move(name);
    node.SetParent(&Node());
    // Set after the parent, so that the scale is 1 relative to the new parent.
    node.SetLocalScale(Vec3(1));
    return node;
}

}  // namespace tarnikhost
