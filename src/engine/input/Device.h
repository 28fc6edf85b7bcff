// What the game can ask of the machine that it runs on. The platform installs one.
#pragma once

#include <string>

#include "base/Enum.h"

namespace engine {

enum class DeviceType { Desktop, Handheld };

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

class Device {
public:
    virtual ~Device() = default;

    virtual DeviceType Type() const = 0;
    // A language with an optional country, such as "en", "zh_CN" or "pt_BR"; empty when the system names none.
    virtual std::string Locale() const = 0;
    virtual void PlayHaptic(HapticPreset preset) = 0;
};

}  // namespace engine
