// A sound in memory, read from a 16-bit WAV file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Prelude.h"

namespace engine {

struct ReadContext;

class AudioClip : public Object {
public:
    // Throws, saying what is wrong, unless the bytes are 16-bit PCM in one or two channels.
    AudioClip(std::string name, std::string_view wav);

    const std::string& Name() const { return m_Name; }
    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    // Channels are interleaved.
    const std::vector<std::int16_t>& Samples() const { return m_Samples; }
    // In seconds.
    float Length() const;

private:
    void ReadFormat(std::string_view chunk);
    void ReadSamples(std::string_view chunk);

    std::string m_Name;
    int m_Channels = 0;
    int m_SampleRate = 0;
    std::vector<std::int16_t> m_Samples;
};

// Content names a clip by its path, such as `sounds/Cash`.
void ReadValue(Ref<AudioClip>& clip, const ContentNode& node, const ReadContext&);

}  // namespace engine
