/*
 * Loads clips on demand and decides at each tick which sources are heard. For each playing source,
 * Tick first advances the time, then Update mixes its settings and either adjusts the voice it has
 * or tries to claim one. A source that gets none asks again at the next tick and comes in at the
 * point its time has reached. m_Voices mirrors what the output was told, so a change to one must
 * go with a change to the other.
 */
#include "engine/audio/AudioSystem.h"

#include "base/Format.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {

AudioSystem::AudioSystem() : System(Phase::Audio), m_Output(DeviceOf<AudioOutput>()) {
    if (!m_Output) m_Output = &m_Silence;
}

AudioSystem::~AudioSystem() {
    // Runs before the members are destroyed, so the output lets go of the clips while they still
    // exist.
    m_Output->Reset();
}

AudioClip& AudioSystem::Clip(std::string_view path) {
    if (const auto known = m_Clips.find(path); known != m_Clips.end()) return *known->second;
    const std::string file = Format("{0}.wav", path);
    const std::string wav = Engine::Current().Content().ReadFile(file);
    try {
        // The name is the last part of the path, "Cash" for "sounds/Cash". Without a slash,
        // rfind's npos plus one wraps to 0 and keeps the whole path.
        auto clip = std::make_unique<AudioClip>(std::string(path.substr(path.rfind('/') + 1)), wav);
        // The map owns the clip through a pointer, so the reference holds when the map rearranges
        // its entries.
        return *m_Clips.emplace(path, std::move(clip)).first->second;
    } catch (const Error& fault) {
        throw ContentError(Format("{0}: {1}", file, fault.what()));
    }
}

void AudioSystem::Tick() {
    for (AudioSource* source : m_Sources) {
        // A cued source has not sounded yet, so its first tick takes no time off the clip.
        if (source->IsPlaying() && !source->m_IsCued) source->Advance(Time::UnscaledDelta());
        // Asked again, since Advance may just have reached the end.
        if (source->IsPlaying()) Update(*source, Time::UnscaledDelta());
    }
}

void AudioSystem::OnPause(bool paused) {
    if (!paused || Engine::Current().RunInBackground) return;
    // Cued again, they go on from where they were with the next frame.
    for (AudioSource* source : m_Sources) source->SetTime(source->Time());
}

void AudioSystem::Update(AudioSource& source, float seconds) {
    const VoiceSettings settings = source.Mix(m_Listeners.empty() ? nullptr : &m_Listeners.back()->Node(), seconds);
    // Stores the new settings and compares the old ones, so the output hears only of changes.
    const bool hasChanged = std::exchange(source.m_Settings, settings) != settings;
    source.m_IsCued = false;
    if (const int voice = VoiceOf(&source); voice != NoVoice) {
        if (hasChanged) m_Output->Adjust(voice, settings);
    } else if (const int claimed = ClaimVoice(source); claimed != NoVoice) {
        m_Output->Start(claimed, *source.Clip(), source.Time(), settings);
    }
}

void AudioSystem::Silence(const AudioSource& source) {
    const int voice = VoiceOf(&source);
    if (voice == NoVoice) return;
    m_Output->Stop(voice);
    m_Voices[voice] = nullptr;
}

int AudioSystem::VoiceOf(const AudioSource* source) const {
    const auto found = std::ranges::find(m_Voices, source);
    return found != m_Voices.end() ? static_cast<int>(found - m_Voices.begin()) : NoVoice;
}

int AudioSystem::ClaimVoice(AudioSource& source) {
    // Compared in order: a free voice goes first, then one whose holder has ended, then the
    // playing holder of lowest priority.
    const auto claimOf = [](const AudioSource* holder) {
        return std::tuple(holder != nullptr, holder && holder->IsPlaying(), holder ? holder->Priority : 0);
    };
    const auto weakest = std::ranges::min_element(m_Voices, {}, claimOf);
    // A tie goes to the holder: priority 5 takes a voice from 3, but not from another 5.
    if (claimOf(*weakest) >= claimOf(&source)) return NoVoice;
    *weakest = &source;
    return VoiceOf(&source);
}

}  // namespace engine
