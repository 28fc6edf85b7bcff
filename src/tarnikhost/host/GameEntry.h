// The registry of the framework's components in the scene: at most one of each exact type.
#pragma once

#include "base/Enum.h"
#include "base/Type.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class TarnikComponent;

enum class ShutdownType { None, Restart, Quit };
EnumNames NamesOf(ShutdownType);

class GameEntry {
public:
    static void RegisterComponent(TarnikComponent* component);

    static Ref<TarnikComponent> GetComponent(const Type& type);
    template <class T>
    static Ref<T> GetComponent() {
        return static_cast<T*>(GetComponent(TypeOf<T>()).Get());
    }

    static void Shutdown(ShutdownType shutdownType);
};

}  // namespace tarnikhost
