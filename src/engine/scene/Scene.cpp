/*
 * Runs the components' hooks over lists that may grow during the walk, and carries out
 * destruction. A component waits on the start list until its OnStart is called, then moves to the
 * per-frame lists it wants; both frame passes run pending starts first. Doomed components are all
 * ended before the first is freed.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::~Scene() {
    for (SceneObject* root : m_Roots) delete root;
}

Ref<SceneObject> Scene::Find(std::string_view name) const {
    SceneObject* found = nullptr;
    const auto keepLooking = [&](SceneObject& node) {
        if (node.Name == name) found = &node;
        return !found;
    };
    for (const SceneObject* root : m_Roots) {
        // Visit tests only the children's switches, so the root's own is tested here. It returns
        // false once the name is found.
        if (root->IsActiveSelf() && !root->Visit(Search::ActiveOnly, keepLooking)) break;
    }
    return found;
}

void Scene::Enlist(Component& component) {
    const auto enlist = [&](Component::Listing& listing, ComponentList& list) {
        // Listed is set along with the push, so enlisting a listed component again adds no second
        // entry.
        if (listing.Wanted && !std::exchange(listing.Listed, true)) list.push_back(&component);
    };
    // As long as the start is pending, the frame lists are left alone, so no frame hook can come
    // before OnStart.
    if (component.m_Start.Wanted) return enlist(component.m_Start, m_Starting);
    enlist(component.m_Frame, m_EveryFrame);
    enlist(component.m_LateFrame, m_EveryLateFrame);
}

void Scene::RunStarts() {
    // The size is read at every step, so starts that an OnStart appends run in this same pass.
    for (size_t i = 0; i < m_Starting.size(); ++i) {
        Component* component = m_Starting[i];
        if (!component) continue;
        component->m_Start.Listed = false;
        // A component that is off keeps Wanted, so a later Enlist lists it for its start again.
        if (!component->m_IsLive) continue;
        // Cleared before Enlist, which would otherwise put the component back on the start list.
        component->m_Start.Wanted = false;
        Enlist(*component);
        component->Call("OnStart", [&] { component->OnStart(); });
    }
    m_Starting.clear();
}

void Scene::RunFrameHooks() {
    RunStarts();
    RunHooks(m_EveryFrame, &Component::m_Frame, &Component::OnFrame, "OnFrame");
}

void Scene::RunLateFrameHooks() {
    RunStarts();
    RunHooks(m_EveryLateFrame, &Component::m_LateFrame, &Component::OnLateFrame, "OnLateFrame");
}

// Drops, as it goes, the components that are off or have no such hook. Those enlisted meanwhile wait a frame.
void Scene::RunHooks(ComponentList& list, Component::Listing Component::*listing, void (Component::*hook)(),
                     const char* hookName) {
    // Kept entries move forward over dropped ones. If one of five is dropped, kept ends at 4 and
    // the erase removes index 4, so entries appended by hooks close up behind.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (component->m_IsLive) component->Call(hookName, [&] { (component->*hook)(); });
        // Tested again, as the hook may just have switched its own component off.
        if (component->m_IsLive && (component->*listing).Wanted) {
            list[kept++] = list[i];
        } else {
            (component->*listing).Listed = false;
        }
    }
    list.erase(list.begin() + kept, list.begin() + count);
}

template <class Hook>
void Scene::Notify(const char* hookName, Hook hook) {
    // The search returns a list of its own, so hooks may change the scene meanwhile. Inactive
    // objects are included, but only components that are awake get the call.
    for (Component* component : FindComponents<Component>(Search::All)) {
        if (component && component->m_IsAwake) component->Call(hookName, [&] { hook(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    Notify("OnPause", [&](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyLowMemory() {
    Notify("OnLowMemory", [](Component& component) { component.OnLowMemory(); });
}

void Scene::NotifyQuit() {
    Notify("OnQuit", [](Component& component) { component.OnQuit(); });
}

// Nothing is freed until every hook has run: a hook may use, move or doom any other object.
void Scene::DestroyDoomed() {
    while (EndDoomed()) continue;

    for (Component* component : std::exchange(m_DoomedComponents, {})) {
        if (!component) continue;
        std::erase_if(component->m_Node->m_Components, [&](const auto& owned) { return owned.get() == component; });
    }
    // The member is emptied first: what an OnChildrenChanged hook dooms below waits there for the
    // next call.
    for (const Ref<SceneObject>& node : std::exchange(m_DoomedObjects, {})) {
        // An object that was freed along with a doomed ancestor is null by now.
        if (!node) continue;
        SceneObject* parent = node->m_Parent;
        // A prototype is in no list and belongs to its holder, so it is not deleted here.
        if (parent || node->m_IsSceneRoot) {
            node->Unlink();
            delete node.Get();
        }
        if (parent) parent->NotifyChildrenChanged();
    }
}

// Whether there was any component left to end.
bool Scene::EndDoomed() {
    // Collected before the first End, because hooks may move objects or extend the doomed lists.
    std::vector<Component*> ending;
    const auto note = [&](Component* component) {
        if (component && !component->m_HasEnded) ending.push_back(component);
    };
    for (Component* component : m_DoomedComponents) note(component);
    for (const SceneObject* doomed : m_DoomedObjects) {
        if (!doomed) continue;
        doomed->Visit(Search::All, [&](const SceneObject& node) {
            for (const auto& component : node.m_Components) note(component.get());
            return true;
        });
    }
    for (Component* component : ending) component->End();
    return !ending.empty();
}

void Scene::DestroyEverything() {
    // Goes round again if hooks have created new roots during the teardown.
    while (!m_Roots.empty()) {
        // Destroy only queues the object, so the list of roots holds still during this loop.
        for (SceneObject* root : m_Roots) root->Destroy();
        DestroyDoomed();
    }
}

}  // namespace engine
