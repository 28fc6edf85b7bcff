// Questions about the order of objects in the scene's tree.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

struct HierarchyOrderHelper {
    // Whether a walk of the tree, parents first, meets `a` no later than `b`.
    static bool IsAboveInHierarchy(const SceneObject* a, const SceneObject* b);
    static bool IsAncestorOf(const SceneObject& parent, const SceneObject& child) { return child.IsWithin(parent); }
    static const SceneObject& GetTopmostParent(const SceneObject& node);
    static std::string GetHierarchyPath(const SceneObject& node) { return node.Path(); }
};

}  // namespace tarnikhost
