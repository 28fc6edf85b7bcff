// The ears in the scene. Sounds in space are heard from the listener that was enabled last.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
