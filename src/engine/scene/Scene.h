// Owns the root objects, calls the components' per-frame hooks and carries out deferred destruction.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    ~Scene();

    const std::vector<SceneObject*>& Roots() const { return m_Roots; }

    // The first active object of that name, in scene order.
    Ref<SceneObject> Find(std::string_view name) const;

    template <class T>
    Ref<T> FindComponent(Search search = Search::ActiveOnly) const {
        for (const SceneObject* root : m_Roots) {
            // GetComponentInChildren begins with the root without looking at its switch, so an
            // inactive root is skipped here.
            if (search == Search::ActiveOnly && !root->IsActiveSelf()) continue;
            if (const Ref<T> found = root->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    // The result does not follow later changes of the scene. A caller that runs hooks while
    // walking it has to test each entry for null, as Notify does.
    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : m_Roots) {
            if (search == Search::ActiveOnly && !root->IsActiveSelf()) continue;
            for (const Ref<T>& component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
        }
        return found;
    }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    using ComponentList = std::vector<Ref<Component>>;

    void Enlist(Component& component);
    // Leaves the start list empty. A component enlisted for its start during the OnFrame pass gets
    // OnStart before the next late pass.
    void RunStarts();
    void RunFrameHooks();
    void RunLateFrameHooks();
    static void RunHooks(ComponentList& list, Component::Listing Component::*listing, void (Component::*hook)(),
                         const char* hookName);

    void NotifyPause(bool paused);
    void NotifyLowMemory();
    void NotifyQuit();
    template <class Hook>
    void Notify(const char* hookName, Hook hook);

    void DestroyDoomed();
    void DestroyEverything();
    bool EndDoomed();

    std::vector<SceneObject*> m_Roots;  // owned
    // A component may be freed while it is listed, so the walks skip null entries.
    ComponentList m_Starting, m_EveryFrame, m_EveryLateFrame;
    // SceneObject::Destroy adds an object at most once, guarded by its m_IsDoomed flag.
    std::vector<Ref<SceneObject>> m_DoomedObjects;
    ComponentList m_DoomedComponents;
    // Shared by nested calls of SceneObject::RefreshActivity: each appends above the size it found
    // and cuts the list back to it.
    std::vector<Component*> m_Affected;
};

}  // namespace engine
