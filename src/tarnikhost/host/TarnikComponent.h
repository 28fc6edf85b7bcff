// The base of the framework's components in the scene.
#pragma once

#include "engine/scene/Component.h"
#include "tarnik/TarnikEntry.h"
#include "tarnikhost/host/GameEntry.h"
#include "tarnikhost/host/Log.h"

namespace tarnikhost {

class TarnikComponent : public Component {
protected:
    void OnWake() override { GameEntry::RegisterComponent(this); }

    // The wake of a component that fronts a core module: registers, then fetches the module.
    template <class Interface>
    Ref<Interface> WakeWith(std::string_view moduleName) {
        TarnikComponent::OnWake();
        const Ref<Interface> module = TarnikEntry::GetModule<Interface>();
        if (!module) Log::Fatal("{0} manager is invalid.", moduleName);
        return module;
    }

    // Names an object and puts it, unscaled, below this component's.
    SceneObject& Adopt(SceneObject& node, std::string name) const;
};

}  // namespace tarnikhost
