// The sound device: a fixed set of voices that each play one clip. The engine keeps the playing time and places sounds
// in space itself, so the game behaves the same on any device and on none.
#pragma once

namespace engine {

class AudioClip;

struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    // From -1, left, to 1, right.
    float Pan = 0;
    bool Loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

class AudioOutput {
public:
    static constexpr int VoiceCount = 32;

    virtual ~AudioOutput() = default;

    // Replaces whatever the voice was playing. The clip must live until the next Reset.
    virtual void Start(int voice, const AudioClip& clip, float fromSeconds, const VoiceSettings& settings) = 0;
    virtual void Adjust(int voice, const VoiceSettings& settings) = 0;
    virtual void Stop(int voice) = 0;
    // Stops every voice and lets go of every clip.
    virtual void Reset() = 0;
};

// What the game plays on when there is no sound device.
class SilentOutput : public AudioOutput {
public:
    void Start(int, const AudioClip&, float, const VoiceSettings&) override {}
    void Adjust(int, const VoiceSettings&) override {}
    void Stop(int) override {}
    void Reset() override {}
};

}  // namespace engine
