/*
 * Plays the engine's voices through OpenAL, with one source for each voice number. Start fetches
 * the clip's buffer, applies the settings through Adjust and then plays; Adjust can also be called
 * alone for a voice that is already playing. Buffers are filled at a clip's first use and shared
 * by the voices until Reset deletes them. The calls rely on the context that the constructor makes
 * current.
 */
#include "platform/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "base/Console.h"
#include "engine/audio/AudioClip.h"

namespace platform {
namespace {

// How far to each side the two speakers of a stereo pair stand.
constexpr float SpeakerAngle = std::numbers::pi_v<float> / 6;

}  // namespace

std::unique_ptr<engine::AudioOutput> OpenAudioOutput() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        // Head-related filtering would colour the music whenever headphones are plugged in.
        const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        if (ALCcontext* context = alcCreateContext(device, attributes)) {
            return std::make_unique<OpenAlOutput>(*device, *context);
        }
        // An OpenAlOutput closes the device itself, but without a context none is made, so it is
        // closed here.
        alcCloseDevice(device);
    }
    base::Console::Info("No sound device was found; playing without sound.");
    return std::make_unique<engine::SilentOutput>();
}

OpenAlOutput::OpenAlOutput(ALCdevice& device, ALCcontext& context) : m_Device(device), m_Context(context) {
    alcMakeContextCurrent(&m_Context);
    // Without attenuation a source's position sets just its direction, and loudness is left to the
    // gain.
    alDistanceModel(AL_NONE);
    alGenSources(VoiceCount, m_Sources.data());
}

OpenAlOutput::~OpenAlOutput() {
    // Buffers and sources are deleted while the context is still current. The context is then
    // released before it is destroyed, and the device is closed last, as it cannot close while it
    // has a context.
    Reset();
    alDeleteSources(VoiceCount, m_Sources.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(&m_Context);
    alcCloseDevice(&m_Device);
}

void OpenAlOutput::Start(int voice, const engine::AudioClip& clip, float fromSeconds,
                         const engine::VoiceSettings& settings) {
    const ALuint source = m_Sources.at(voice);
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    Adjust(voice, settings);
    // The offset refers to the attached buffer, so it is set after the buffer, and before playing
    // so that the sound starts there.
    alSourcef(source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(source);
}

// Expects a pan from -1 to 1; beyond that the square root below would be taken of a negative
// number.
void OpenAlOutput::Adjust(int voice, const engine::VoiceSettings& settings) {
    const ALuint source = m_Sources.at(voice);
    alSourcef(source, AL_GAIN, settings.Gain);
    alSourcef(source, AL_PITCH, settings.Pitch);
    alSourcei(source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);

    // A mono clip moves between the speakers; the far channel of a stereo clip moves over to the near one. OpenAL
    // looks along -z and counts angles to the left.
    alSource3f(source, AL_POSITION, settings.Pan, 0, -std::sqrt(1 - settings.Pan * settings.Pan));
    // At pan 0 the channels stand at 30 and -30 degrees. At pan 0.5 the angle is 15, so the left
    // one moves to 0 and the right one stays. At pan 1 both are at -30, fully right; at pan -1
    // both are at 30.
    const float angle = settings.Pan * SpeakerAngle;
    const ALfloat channels[] = {SpeakerAngle - 2 * std::max(angle, 0.0f), -SpeakerAngle - 2 * std::min(angle, 0.0f)};
    alSourcefv(source, AL_STEREO_ANGLES, channels);
}

void OpenAlOutput::Stop(int voice) {
    alSourceStop(m_Sources.at(voice));
}

void OpenAlOutput::Reset() {
    // A buffer cannot be deleted while a source uses it, so the sources are stopped and detached
    // first.
    alSourceStopv(VoiceCount, m_Sources.data());
    for (const ALuint source : m_Sources) alSourcei(source, AL_BUFFER, AL_NONE);
    for (const auto& [clip, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
    m_Buffers.clear();
}

unsigned OpenAlOutput::BufferOf(const engine::AudioClip& clip) {
    // Keyed by the clip's address, so a clip must stay in place and unchanged until Reset: later
    // changes to its samples are not uploaded.
    const auto [entry, isNew] = m_Buffers.try_emplace(&clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples().data(),
                     static_cast<ALsizei>(std::span(clip.Samples()).size_bytes()), clip.SampleRate());
    }
    return entry->second;
}

}  // namespace platform
