/*
 * Answers the engine's questions about the machine through SDL and plays haptic presets as plain
 * rumbles. The motor is opened at the first PlayHaptic and then kept by the device.
 */
#include "platform/window/SdlDevice.h"

#include <SDL.h>

#include "platform/Prelude.h"

namespace platform {
namespace {

// Strength runs from 0 to 1, as SDL's rumble takes it.
struct Rumble {
    float Strength;
    Uint32 Milliseconds;
};

Rumble RumbleOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.3f, 20};
        case HapticPreset::Success: return {0.6f, 120};
        case HapticPreset::Warning: return {0.8f, 180};
        case HapticPreset::Failure: return {1, 300};
        case HapticPreset::LightImpact: return {0.3f, 40};
        case HapticPreset::MediumImpact: return {0.6f, 80};
        case HapticPreset::HeavyImpact: return {1, 160};
        case HapticPreset::RigidImpact: return {1, 40};
        case HapticPreset::SoftImpact: return {0.2f, 160};
    }
    return {};
}

std::shared_ptr<SDL_Haptic> OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    // A shared_ptr with a deleter calls it for a null pointer too, so the subsystem is shut down
    // even when no motor was opened.
    const std::shared_ptr<SDL_Haptic> motor(SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr, [](SDL_Haptic* opened) {
        if (opened) SDL_HapticClose(opened);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    });
    // If rumble can not be set up, dropping the last reference closes the motor again.
    return motor && SDL_HapticRumbleInit(motor.get()) == 0 ? motor : nullptr;
}

}  // namespace

DeviceType SdlDevice::Type() const {
    const std::string_view system = SDL_GetPlatform();
    return system == "Android" || system == "iOS" ? DeviceType::Handheld : DeviceType::Desktop;
}

std::string SdlDevice::Locale() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return {};
    // Only the first, most preferred locale is used: "en_US" with a country, "en" without one.
    return locales->country ? std::string(locales->language) + '_' + locales->country : locales->language;
}

void SdlDevice::PlayHaptic(HapticPreset preset) {
    // Looks once, whatever the outcome: a motor that is plugged in later is not found.
    if (!std::exchange(m_HasLookedForMotor, true)) m_Motor = OpenMotor();
    const Rumble rumble = RumbleOf(preset);
    if (m_Motor) SDL_HapticRumblePlay(m_Motor.get(), rumble.Strength, rumble.Milliseconds);
}

}  // namespace platform
