// Plays one clip at a time from its object's place. It runs on real time, and stops when it is disabled.
#pragma once

#include <optional>

#include "base/Enum.h"
#include "engine/Math.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

// How a sound in space fades on the way to its MaxDistance. Custom is a soft curve that ends in silence.
enum class AudioRolloff { Logarithmic, Linear, Custom };

inline EnumNames NamesOf(AudioRolloff) {
    using enum AudioRolloff;
    return NameTable<Logarithmic, Linear, Custom>();
}

class AudioSource : public Component {
public:
    float Volume = 1;
    bool Mute = false;
    bool Loop = false;
    // When the voices run out, the sounds of the lowest priority go on unheard.
    int Priority = 0;
    float Pitch = 1;
    // From -1, left, to 1, right.
    float PanStereo = 0;
    // From 0, the same everywhere, to 1, wholly in space.
    float SpatialBlend = 0;
    float MaxDistance = 100;
    float DopplerLevel = 1;
    AudioRolloff Rolloff = AudioRolloff::Logarithmic;
    Ref<AudioMixerGroup> Output;
    bool PlayOnWake = true;

    Ref<AudioClip> Clip() const { return m_Clip; }
    // Stops what was playing.
    void SetClip(Ref<AudioClip> clip);

    // Seconds into the clip. Set while stopped, it is where the next Play begins.
    float Time() const { return m_Time; }
    void SetTime(float seconds);

    // True from Play until the clip's end, heard or not; false while paused.
    bool IsPlaying() const { return m_State == State::Playing; }
    // Starts over if it is playing already. Does nothing without a clip or while disabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };

    void Enter(State state);
    void Advance(float seconds);
    VoiceSettings Mix(const SceneObject* listener, float seconds);

    Ref<AudioClip> m_Clip;
    State m_State = State::Stopped;
    float m_Time = 0;
    VoiceSettings m_Settings;
    std::optional<float> m_LastDistance;
    // It begins to sound at the next tick, so that what is set after Play in the same frame holds from the start.
    bool m_IsCued = false;
};

}  // namespace engine
