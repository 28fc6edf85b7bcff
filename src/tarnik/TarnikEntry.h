// The registry and only owner of the core's modules. A module is asked for by its interface and made on first request.
#pragma once

#include "tarnik/TarnikModule.h"

namespace tarnik {

class TarnikEntry {
public:
    // "Tarnik.Event.IEventManager" is served by the registered type "Tarnik.Event.EventManager". A module must not be
    // asked for the first time while the modules are being updated or shut down.
    template <class T>
    static Ref<T> GetModule() {
        return dynamic_cast<T*>(&GetModuleBehind(TypeOf<T>()));
    }

    static void Update(float elapseSeconds, float realElapseSeconds);

    // Also empties the reference pool and removes the log helper. A module that fails does not keep the later ones
    // from shutting down, since one of them writes the save; the first failure is thrown at the end.
    static void Shutdown();

private:
    static TarnikModule& GetModuleBehind(const Type& interfaceType);
};

}  // namespace tarnik
