/*
 * Keeps the tree of objects, their activity and their components in step. A change of parent goes
 * through Unlink and Link, then tells the components concerned and refreshes activity once the
 * tree has its new shape. Destroy only queues the object with the current scene, which frees it
 * later. An object with neither a parent nor a place among the roots is a prototype and stays
 * inactive.
 */
#include "engine/scene/SceneObject.h"

#include "base/Error.h"
#include "base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto* node = new SceneObject(std::move(name));
    node->Link(parent);
    // There are no components yet, so this sets the activity flag and runs no hook.
    node->RefreshActivity();
    if (parent) parent->NotifyChildrenChanged();
    return *node;
}

SceneObject::~SceneObject() {
    // A child does not unlink itself when deleted, so this list holds still; whoever deletes the
    // topmost object has to unlink it first.
    for (SceneObject* child : m_Children) delete child;
}

void SceneObject::Destroy() {
    if (!std::exchange(m_IsDoomed, true)) Engine::Current().Scene().m_DoomedObjects.push_back(this);
}

void SceneObject::SetLayerRecursively(int layer) {
    Layer = layer;
    for (SceneObject* child : m_Children) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    m_ActiveSelf = active;
    RefreshActivity();
}

// Every flag below is set before any hook runs, so that hooks see the final state. Hooks may switch objects again:
// nested calls use the same list above this one's range.
void SceneObject::RefreshActivity() {
    std::vector<Component*>& affected = Engine::Current().Scene().m_Affected;
    const size_t first = affected.size();
    // Without a parent, only a scene root counts as being below something active; a prototype
    // passes false.
    SpreadActivity(m_Parent ? m_Parent->m_ActiveInHierarchy : m_IsSceneRoot, affected);
    // Reached by index, since a nested call may grow the vector and move its storage.
    for (size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Sync();
    affected.resize(first);
}

void SceneObject::SpreadActivity(bool parentIsActive, std::vector<Component*>& affected) {
    const bool active = parentIsActive && m_ActiveSelf;
    // If the effective state stays the same here, nothing below can change either. Switching off
    // an object under an inactive parent ends at this line.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    for (const auto& component : m_Components) {
        // Routines are stopped during the spread, before the first Sync.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : m_Children) child->SpreadActivity(active, affected);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // Under the same parent the pose can not change, so only the order does.
    if (parent == m_Parent) return SetAsLastSibling();
    // An object below itself would close the tree into a ring, in which walks up or down would not
    // end.
    if (parent && parent->IsWithin(*this)) throw Error(Format("'{0}' can not be put below itself.", Path()));

    // Read while the old parent still counts towards the world pose.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    SceneObject* oldParent = m_Parent;
    Unlink();
    Link(parent);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 2 gives a local 3. Under a scale of 0 no
            // local value could restore it, so the old one stays.
            if (parentScale[axis] != 0) m_LocalScale[axis] = scale[axis] / parentScale[axis];
        }
    }
    // The scale was written without its setter, and with Keep::LocalPose no setter ran at all, so
    // the cached world pose has to be marked stale here.
    InvalidatePose();

    // Walked by index because a hook may add components to this list.
    for (size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->OnParentChanged(keep == Keep::WorldPose);
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
    // The new parent may be active where the old one was not, or the reverse.
    RefreshActivity();
}

// Finds the list that holds this object. A prototype is in none, so asking for its place or moving
// it throws.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (m_Parent) return m_Parent->m_Children;
    if (!m_IsSceneRoot) throw Error(Format("The prototype '{0}' is not in the scene: instantiate it.", Name));
    return Engine::Current().Scene().m_Roots;
}

void SceneObject::Link(SceneObject* parent) {
    // Both fields are set before the call of Siblings, which chooses the list by them.
    m_Parent = parent;
    m_IsSceneRoot = !parent;
    Siblings().push_back(this);
}

void SceneObject::Unlink() {
    // Erased first, while the parent and the root flag still tell which list holds the object.
    std::erase(Siblings(), this);
    m_Parent = nullptr;
    m_IsSceneRoot = false;
}

void SceneObject::NotifyChildrenChanged() {
    for (size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->OnChildrenChanged();
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the erase, when the list is one shorter: among four siblings, index 9 becomes
    // 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (m_Parent) m_Parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    auto* node = const_cast<SceneObject*>(this);
    // An empty path gives the object itself; a missing child, or a step above the root, gives
    // null.
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Removes the name and its slash. The last name has no slash, so for "Door" the minimum is
        // 4, not 5.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (name == "..") {
            node = node->m_Parent;
        } else if (name != ".") {
            const auto found = std::ranges::find(node->m_Children, name, &SceneObject::Name);
            node = found == node->m_Children.end() ? nullptr : *found;
        }
    }
    return node;
}

Ref<SceneObject> SceneObject::FindBelow(std::string_view name) const {
    SceneObject* found = nullptr;
    Visit(Search::All, [&](SceneObject& node) {
        // Visit begins with this object, which does not count as below itself. Returning false
        // ends the walk at the first match.
        if (&node != this && node.Name == name) found = &node;
        return !found;
    });
    return found;
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + '/' + Name : Name;
}

// Calls neither OnLoaded nor Sync, so that fields can be filled in before the component sees them;
// the callers see to both afterwards.
Component& SceneObject::Attach(const Type& type) {
    std::unique_ptr<Object> made = type.Create();
    // Tested while the pointer still owns the object, so one of the wrong type is freed by the
    // throw.
    if (!dynamic_cast<Component*>(made.get())) throw Error(Format("Type '{0}' is not a component.", type));
    Component& component = *m_Components.emplace_back(static_cast<Component*>(made.release()));
    component.m_Node = this;
    return component;
}

Component& SceneObject::AddComponent(const Type& type) {
    Component& component = Attach(type);
    // OnLoaded comes before Sync, as it does for instantiated objects, where RefreshActivity calls
    // Sync last.
    component.OnLoaded();
    component.Sync();
    return component;
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (const auto& component : m_Components) {
        // A doomed component stays in the list until the scene frees it, but is no longer found.
        if (!component->m_IsDoomed && component->GetType().Is(type)) return component.get();
    }
    return nullptr;
}

}  // namespace engine
