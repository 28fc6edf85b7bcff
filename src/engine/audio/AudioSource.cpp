/*
 * Holds the playing state of one source and works out how it should sound. Calls such as Play and
 * SetTime do not touch the device's settings: they go through Enter, which gives up the voice and
 * cues the source. The audio system then calls Mix at its tick and finds it a voice, and from the
 * tick after that Advance moves the time on. The time runs whether or not the source has a voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr float SpeedOfSound = 343;
// Within this distance a logarithmic sound is at its loudest.
constexpr float NearDistance = 1;
constexpr float LowestPitch = 0.01f;
constexpr float WidestDopplerShift = 2;

float Attenuation(AudioRolloff rolloff, float distance, float maxDistance) {
    // At half of maxDistance this is 0.5, which Linear uses as it is and Custom squares to 0.25.
    const float nearness = maxDistance > 0 ? Clamp01(1 - distance / maxDistance) : 0;
    if (rolloff == AudioRolloff::Linear) return nearness;
    if (rolloff == AudioRolloff::Custom) return nearness * nearness;
    // Falls as one over the distance, 0.25 at 4, and stays level beyond maxDistance instead of
    // reaching silence.
    return NearDistance / std::max(NearDistance, std::min(distance, maxDistance));
}

float DopplerShift(float recedingSpeed) {
    // Receding at 34.3 gives 1 / 1.1, about 0.91. The clamp keeps the result between 0.5 and 2 and
    // the divisor above zero.
    return 1 / std::clamp(1 + recedingSpeed / SpeedOfSound, 1 / WidestDopplerShift, WidestDopplerShift);
}

}  // namespace

void AudioSource::SetClip(Ref<AudioClip> clip) {
    Stop();
    m_Clip = clip;
}

void AudioSource::SetTime(float seconds) {
    m_Time = std::clamp(seconds, 0.f, m_Clip ? m_Clip->Length() : 0);
    // Entering the state again drops the voice, so that the next tick starts one from the new
    // time.
    if (IsPlaying()) Enter(State::Playing);
}

void AudioSource::Play() {
    if (!m_Clip || !IsActiveAndEnabled()) return;
    // A source still waiting for its first tick keeps its time, so a second Play in one frame does
    // not undo SetTime.
    if (IsPlaying() && !m_IsCued) m_Time = 0;
    Enter(State::Playing);
}

void AudioSource::Stop() {
    Enter(State::Stopped);
    m_Time = 0;
}

void AudioSource::Pause() {
    if (IsPlaying()) Enter(State::Paused);
}

void AudioSource::UnPause() {
    if (m_State == State::Paused) Enter(State::Playing);
}

void AudioSource::Describe(Fields& fields) {
    fields.Optional("Clip", m_Clip);
    fields.Optional("Volume", Volume);
    fields.Optional("Mute", Mute);
    fields.Optional("Loop", Loop);
    fields.Optional("Priority", Priority);
    fields.Optional("Pitch", Pitch);
    fields.Optional("PanStereo", PanStereo);
    fields.Optional("SpatialBlend", SpatialBlend);
    fields.Optional("MaxDistance", MaxDistance);
    fields.Optional("DopplerLevel", DopplerLevel);
    fields.Optional("Rolloff", Rolloff);
    fields.Optional("Output", Output);
    fields.Optional("PlayOnWake", PlayOnWake);
}

void AudioSource::OnEnable() {
    SystemOf<AudioSystem>().m_Sources.push_back(this);
    if (PlayOnWake) Play();
}

void AudioSource::OnDisable() {
    // Must come before the source leaves the list, as it also clears the system's pointer to it
    // among the voices.
    Stop();
    std::erase(SystemOf<AudioSystem>().m_Sources, this);
}

void AudioSource::Enter(State state) {
    SystemOf<AudioSystem>().Silence(*this);
    m_State = state;
    m_IsCued = IsPlaying();
    // Forgotten so that a move made during the break is not taken for speed.
    m_LastDistance.reset();
}

void AudioSource::Advance(float seconds) {
    // Uses the pitch of the last mix, Doppler shift included, to keep pace with what the voice was
    // told to play.
    m_Time += seconds * m_Settings.Pitch;
    const float length = m_Clip->Length();
    if (m_Time < length) return;
    if (Loop) {
        // Keeps the overshoot: 2.5 seconds into a 2 second clip becomes 0.5.
        m_Time = std::fmod(m_Time, length);
    } else {
        // Set directly and not through Enter, which would silence the voice and could cut off the
        // clip's tail.
        m_State = State::Stopped;
        m_Time = 0;
    }
}

VoiceSettings AudioSource::Mix(const SceneObject* listener, float seconds) {
    VoiceSettings mix{Mute ? 0 : Clamp01(Volume), Pitch, PanStereo, Loop};
    if (Output) mix.Gain *= Output->Gain();
    if (listener && SpatialBlend > 0) {
        const Vec3 offset = Node().Position() - listener->Position();
        const float distance = glm::length(offset);
        // Without an earlier distance, or with no time passed, there is no speed to measure.
        const float receding = m_LastDistance && seconds > 0 ? (distance - *m_LastDistance) / seconds : 0;
        m_LastDistance = distance;
        mix.Gain *= Lerp(1.f, Attenuation(Rolloff, distance, MaxDistance), SpatialBlend);
        mix.Pitch *= Lerp(1.f, DopplerShift(receding * DopplerLevel), SpatialBlend);
        // The dot product is 1 for a sound straight to the right, -1 to the left and 0 ahead or
        // behind.
        mix.Pan = Lerp(mix.Pan, glm::dot(Normalized(offset), listener->Right()), SpatialBlend);
    }
    mix.Pan = std::clamp(mix.Pan, -1.f, 1.f);
    mix.Pitch = std::max(mix.Pitch, LowestPitch);
    return mix;
}

}  // namespace engine
