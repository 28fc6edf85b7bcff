// The two kinds of singleton in the publisher's layer, and its way to the outside services.
#pragma once

#include "base/Console.h"
#include "base/Format.h"
#include "base/RunState.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "monetization/publisher/Prelude.h"

namespace Quorvane {

class ISingleton : public Object {};

template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() { return RunState<T>(); }
};

template <class T>
class SingletonBehaviour : public Component {
public:
    // The one in the scene, or else a new one.
    static T& Instance() {
        Ref<T>& instance = Cached();
        if (!instance) instance = Engine::Current().Scene().FindComponent<T>();
        if (!instance) SceneObject::Create(TypeOf<T>().Name).template AddComponent<T>();
        return *instance;
    }

protected:
    void OnWake() override {
        if (!Cached()) Cached() = static_cast<T*>(this);
        if (Cached() == this) return;
        Node().Destroy();
        Console::Warning("has instance destory " + TypeOf<T>().Name);
    }

private:
    static Ref<T>& Cached() { return RunState<Ref<T>>(); }
};

}  // namespace Quorvane

namespace game {

// Throws if the platform has installed none.
template <class Interface>
Interface& Service() {
    Interface* service = DeviceOf<Interface>();
    if (!service) throw Error(Format("No {0} is installed.", TypeOf<Interface>().Name));
    return *service;
}

}  // namespace game
