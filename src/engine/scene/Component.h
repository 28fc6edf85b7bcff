// Behaviour or data attached to a scene object. The engine calls its hooks and catches what they throw.
#pragma once

#include "engine/Prelude.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not yet known in the constructor.
    SceneObject& Node() const { return *m_Node; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return m_IsLive; }

    // Removes this component from its object at the end of the frame. Searches no longer find it.
    void Destroy();

    // Runs the routine up to its first wait. It ends, without further steps, when the object turns inactive.
    // On an inactive object it logs an error and does not start.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines() { ++m_RoutineEpoch; }
    bool IsRunning(RoutineId id) const;

    // Lists the fields that content sets and a copy takes over. Content may also write `Enabled: false`.
    virtual void Describe(Fields&) {}

protected:
    // The fields are in place: read from content, copied, or left at their defaults by AddComponent. It comes before
    // any wake, parents first, and also on inactive objects and on prototypes.
    virtual void OnLoaded() {}
    // Once, when the object is first active, also if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, before the first OnFrame and after every wake of what was instantiated with it.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after a wake. Everything that is destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}

    // These reach a component whether it is active or not.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}
    virtual void OnChildrenChanged() {}

    // These reach every component that is awake.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnLowMemory() {}
    virtual void OnQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineRunner;
    friend class ObjectAssembly;

    // Override these like the others. They are private because the defaults must not be called by an override: each
    // takes its component off the list, so that only components with a hook cost time.
    virtual void OnFrame() { m_Frame.Wanted = false; }
    virtual void OnLateFrame() { m_LateFrame.Wanted = false; }

    // Runs the hooks that bring this component in line with its object's and its own state.
    void Sync();
    void End();
    template <class Hook>
    void Call(const char* hookName, Hook hook);
    void ReportFault(const char* hookName, const std::exception& fault) const;

    struct Listing {
        bool Wanted = true;
        bool Listed = false;
    };

    SceneObject* m_Node = nullptr;
    uint32_t m_RoutineEpoch = 0;
    Listing m_Start, m_Frame, m_LateFrame;
    bool m_Enabled = true;
    bool m_IsAwake = false;
    bool m_IsLive = false;
    bool m_IsDoomed = false;
    bool m_HasEnded = false;
};

template <class Hook>
void Component::Call(const char* hookName, Hook hook) {
    try {
        hook();
    } catch (const std::exception& fault) {
        ReportFault(hookName, fault);
    }
}

}  // namespace engine
