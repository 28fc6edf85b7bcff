/*
 * Builds object trees and copies them, running no hook until the tree is complete. Instantiate
 * copies the structure first, then the described fields, and only then links the copy, calls
 * OnLoaded and refreshes activity.
 */
#include "engine/scene/ObjectAssembly.h"

#include "engine/content/Fields.h"

namespace engine {

struct ObjectAssembly::Copies {
    CopyMap Map;
    std::vector<std::pair<Component*, Component*>> Components;
};

// With neither a parent nor a place among the roots, the object stays inactive, and the caller
// alone owns it.
std::unique_ptr<SceneObject> ObjectAssembly::NewRoot(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& ObjectAssembly::NewChild(SceneObject& parent, std::string name) {
    auto* child = new SceneObject(std::move(name));
    child->Layer = parent.Layer;
    child->Link(&parent);
    return *child;
}

void ObjectAssembly::Finish(SceneObject& root) {
    for (Component* component : root.GetComponentsInChildren<Component>(Search::All)) component->OnLoaded();
}

void ObjectAssembly::CopyStructure(const SceneObject& from, SceneObject& to, Copies& copies) {
    copies.Map[&from] = &to;
    to.Layer = from.Layer;
    to.m_ActiveSelf = from.m_ActiveSelf;
    to.m_LocalPosition = from.m_LocalPosition;
    to.m_LocalRotation = from.m_LocalRotation;
    to.m_LocalScale = from.m_LocalScale;
    to.m_LocalAngles = from.m_LocalAngles;
    for (const auto& component : from.m_Components) {
        // A component about to be destroyed gets no copy.
        if (component->m_IsDoomed) continue;
        Component& copy = to.Attach(component->GetType());
        copy.m_Enabled = component->m_Enabled;
        copies.Map[component.get()] = &copy;
        copies.Components.emplace_back(component.get(), &copy);
    }
    for (const SceneObject* child : from.m_Children) CopyStructure(*child, NewChild(to, child->Name), copies);
}

SceneObject& ObjectAssembly::Instantiate(const SceneObject& original, SceneObject* parent) {
    std::unique_ptr<SceneObject> made = NewRoot(original.Name);
    Copies copies;
    CopyStructure(original, *made, copies);

    // Fields wait until every copy exists, since one may refer to an object or component later in
    // the tree.
    Fields from, to;
    for (const auto& [component, copy] : copies.Components) {
        from.Of(*component);
        to.Of(*copy).CopyFrom(from, copies.Map);
    }

    // From here on the parent's children or the scene's roots own the copy.
    SceneObject& root = *made.release();
    root.Link(parent);
    // Walks the recorded pairs, not the tree: what a hook adds has had its OnLoaded from
    // AddComponent.
    for (const auto& [component, copy] : copies.Components) copy->Call("OnLoaded", [&] { copy->OnLoaded(); });
    if (parent) parent->NotifyChildrenChanged();
    root.RefreshActivity();
    return root;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return ObjectAssembly::Instantiate(original, parent);
}

}  // namespace engine
