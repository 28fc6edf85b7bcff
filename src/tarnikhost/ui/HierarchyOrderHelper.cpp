#include "tarnikhost/ui/HierarchyOrderHelper.h"

#include "base/Console.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace tarnikhost {
namespace {

// The sibling indices from the root down. A root outside the scene comes after all those in it.
std::vector<ptrdiff_t> AddressOf(const SceneObject& node) {
    if (!node.Parent()) {
        const std::vector<SceneObject*>& roots = Engine::Current().Scene().Roots();
        return {std::ranges::find(roots, &node) - roots.begin()};
    }
    std::vector<ptrdiff_t> address = AddressOf(*node.Parent());
    address.push_back(node.SiblingIndex());
    return address;
}

}  // namespace

bool HierarchyOrderHelper::IsAboveInHierarchy(const SceneObject* a, const SceneObject* b) {
    if (!a || !b) {
        Console::Error("传入的节点不能为空！");
        return false;
    }
    if (&GetTopmostParent(*a) != &GetTopmostParent(*b)) return AddressOf(*a).front() < AddressOf(*b).front();
    return AddressOf(*a) <= AddressOf(*b);
}

const SceneObject& HierarchyOrderHelper::GetTopmostParent(const SceneObject& node) {
    return node.Parent() ? GetTopmostParent(*node.Parent()) : node;
}

}  // namespace tarnikhost
