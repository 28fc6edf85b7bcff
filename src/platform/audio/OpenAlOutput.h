// Sound through OpenAL Soft.
#pragma once

#include <AL/alc.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioOutput.h"

namespace platform {

// The system's default sound device, or a silent output if there is none.
std::unique_ptr<engine::AudioOutput> OpenAudioOutput();

class OpenAlOutput final : public engine::AudioOutput {
public:
    // Takes over the device and a context on it, which becomes the current one.
    OpenAlOutput(ALCdevice& device, ALCcontext& context);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    void Start(int voice, const engine::AudioClip& clip, float fromSeconds,
               const engine::VoiceSettings& settings) override;
    void Adjust(int voice, const engine::VoiceSettings& settings) override;
    void Stop(int voice) override;
    void Reset() override;

private:
    unsigned BufferOf(const engine::AudioClip& clip);

    ALCdevice& m_Device;
    ALCcontext& m_Context;
    std::array<unsigned, VoiceCount> m_Sources{};
    std::unordered_map<const engine::AudioClip*, unsigned> m_Buffers;
};

}  // namespace platform
