// One run of the engine: its scene, content, systems and devices, and the frame that drives them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "base/Type.h"
#include "engine/Prelude.h"
#include "engine/scene/System.h"

namespace engine {

class Scene;

class Engine {
public:
    // Only one exists at a time. A file in a later folder hides its namesake in an earlier one.
    explicit Engine(std::vector<std::string> contentFolders = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static constexpr char Version[] = "1.0";

    static Engine& Current() { return s_Current ? *s_Current : ThrowNotRunning(); }

    ContentLibrary& Content() { return *m_Content; }
    engine::Scene& Scene() { return *m_Scene; }

    // Unloads the scene, if there is one, and builds "scenes/<name>". Not for use inside a frame.
    SceneObject& LoadScene(const std::string& name);
    void UnloadScene();
    // These two take effect when the frame has ended; the host watches for the second.
    void RequestReload() { m_ReloadRequested = true; }
    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }

    void RunFrame(float realSeconds);

    // Notices from the host to the components.
    void SetPaused(bool paused);
    void NotifyLowMemory();
    // Tells every component of the quit and destroys the scene. The destructor does it if nobody else has.
    void Shutdown();

    template <class T>
    T& SystemOf() {
        const Type& type = TypeOf<T>();
        System* system = Slot(type).Own.get();
        return static_cast<T&>(system ? *system : AddSystem(type, std::make_unique<T>()));
    }

    // A device is the platform's implementation of one of the engine's interfaces. It must outlive the engine.
    template <class Interface>
    void Install(std::type_identity_t<Interface>& device) {
        Slot(TypeOf<Interface>()).Device = &device;
    }

    // Null if none was installed.
    template <class Interface>
    Interface* DeviceOf() {
        return static_cast<Interface*>(Slot(TypeOf<Interface>()).Device);
    }

    Signal<const std::string&> SceneLoaded;
    Signal<const std::string&> SceneUnloaded;

    // What the game asks of its host.
    int TargetFrameRate = 60;
    bool RunInBackground = false;
    bool NeverSleep = false;

private:
    struct TypeSlot {
        std::unique_ptr<System> Own;
        void* Device = nullptr;
    };

    [[noreturn]] static Engine& ThrowNotRunning();
    TypeSlot& Slot(const Type& type) {
        if (type.Id >= std::ssize(m_Slots)) m_Slots.resize(type.Id + 1);
        return m_Slots[type.Id];
    }
    System& AddSystem(const Type& type, std::unique_ptr<System> system);
    void AdvanceTime(float realSeconds);
    void Tick(Phase phase);

    static inline Engine* s_Current = nullptr;

    std::vector<TypeSlot> m_Slots;
    std::vector<const Type*> m_SystemsByAge;
    std::array<std::vector<System*>, static_cast<size_t>(Phase::Never) + 1> m_SystemsByPhase;
    std::unique_ptr<ContentLibrary> m_Content;
    std::unique_ptr<engine::Scene> m_Scene;
    std::string m_SceneName;
    double m_FixedTime = 0;
    bool m_ReloadRequested = false;
    bool m_QuitRequested = false;
    bool m_IsShutDown = false;
};

template <class T>
T& SystemOf() {
    return Engine::Current().SystemOf<T>();
}

// Null if none was installed.
template <class Interface>
Interface* DeviceOf() {
    return Engine::Current().DeviceOf<Interface>();
}

}  // namespace engine
