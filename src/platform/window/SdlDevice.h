// The machine, as SDL sees it.
#pragma once

#include <memory>

#include "engine/input/Device.h"

struct _SDL_Haptic;

namespace platform {

class SdlDevice : public engine::Device {
public:
    engine::DeviceType Type() const override;
    std::string Locale() const override;

    // Does nothing on a machine that can not vibrate.
    void PlayHaptic(engine::HapticPreset preset) override;

private:
    bool m_HasLookedForMotor = false;
    std::shared_ptr<_SDL_Haptic> m_Motor;
};

}  // namespace platform
