/*
 * Plays a clip through the node's audio source and fades its volume with routines. Play, Stop,
 * Pause and Resume each cancel the running routines before starting their own, so one fade at a
 * time acts on the volume. A fade out carries its ending, the stop or pause, which is applied once
 * the volume is 0.
 */
#include "tarnikhost/sound/DefaultSoundAgentHelper.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "tarnikhost/entity/Entity.h"
#include "tarnikhost/entity/EntityLogic.h"

namespace tarnikhost {

void DefaultSoundAgentHelper::Play(float fadeInSeconds) {
    // A fade out still under way would otherwise go on to stop or pause the sound just started.
    StopAllRoutines();
    m_AudioSource->Play();
    // The old volume becomes the target and 0 the start: at 0.8, the source drops to 0 and climbs
    // back to 0.8.
    if (fadeInSeconds > 0) StartRoutine(FadeTo(std::exchange(m_AudioSource->Volume, 0.f), fadeInSeconds));
}

void DefaultSoundAgentHelper::Stop(float fadeOutSeconds) {
    FadeOut(fadeOutSeconds, &AudioSource::Stop);
}

void DefaultSoundAgentHelper::Pause(float fadeOutSeconds) {
    // Taken before the fade, which would leave 0 for Resume to restore.
    m_VolumeWhenPause = Volume();
    FadeOut(fadeOutSeconds, &AudioSource::Pause);
}

void DefaultSoundAgentHelper::Resume(float fadeInSeconds) {
    StopAllRoutines();
    m_AudioSource->UnPause();
    if (fadeInSeconds > 0) {
        StartRoutine(FadeTo(m_VolumeWhenPause, fadeInSeconds));
    } else {
        SetVolume(m_VolumeWhenPause);
    }
}

void DefaultSoundAgentHelper::Reset() {
    Node().SetLocalPosition(Vec3(0));
    m_AudioSource->SetClip(nullptr);
    m_BindingEntityLogic = nullptr;
    m_VolumeWhenPause = 0;
}

bool DefaultSoundAgentHelper::SetSoundAsset(const UserData& soundAsset) {
    AudioClip* clip = soundAsset.As<AudioClip>();
    if (clip) m_AudioSource->SetClip(clip);
    return clip != nullptr;
}

void DefaultSoundAgentHelper::SetBindingEntity(Entity& entity) {
    m_BindingEntityLogic = entity.Logic();
    FollowEntity();
}

void DefaultSoundAgentHelper::SetWorldPosition(const Vec3& position) {
    Node().SetPosition(position);
}

void DefaultSoundAgentHelper::OnWake() {
    m_AudioSource = &Node().GetOrAddComponent<AudioSource>();
    m_AudioSource->PlayOnWake = false;
    m_AudioSource->Rolloff = AudioRolloff::Custom;
}

void DefaultSoundAgentHelper::FollowEntity() {
    if (!m_BindingEntityLogic || !m_BindingEntityLogic->Available()) return;
    SetWorldPosition(m_BindingEntityLogic->Node().Position());
}

void DefaultSoundAgentHelper::FadeOut(float seconds, Ending ending) {
    StopAllRoutines();
    // On an inactive object the ending is applied at once instead of by a routine.
    if (seconds > 0 && Node().IsActiveInHierarchy()) {
        StartRoutine(FadeTo(0, seconds, ending));
    } else {
        std::invoke(ending, *m_AudioSource);
    }
}

Routine DefaultSoundAgentHelper::FadeTo(float volume, float seconds, Ending ending) {
    const float start = Volume();
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += engine::Time::Delta();
        SetVolume(Lerp(start, volume, elapsed / seconds));
        co_await EndOfFrame{};
    }
    // The last step can overshoot: with 0.1 seconds and frames of 0.04 the factor reaches 1.2.
    // This sets the exact target before the ending.
    SetVolume(volume);
    if (ending) std::invoke(ending, *m_AudioSource);
}

}  // namespace tarnikhost
