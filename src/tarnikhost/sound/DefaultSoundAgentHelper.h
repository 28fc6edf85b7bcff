// A voice on an audio source. It adds fades, and follows the entity that its sound is bound to.
#pragma once

#include "engine/audio/AudioSource.h"
#include "tarnikhost/sound/SoundHelpers.h"

namespace tarnikhost {

class EntityLogic;

// The getters and setters pass straight through to m_AudioSource, keep no copy and do not check
// it. It must therefore be set before any of them is called, and a change made on the source
// elsewhere shows here at once.
class DefaultSoundAgentHelper : public SoundAgentHelperBase {
public:
    bool IsPlaying() const override { return m_AudioSource->IsPlaying(); }
    // A source without a clip has length 0, since there is no clip to ask.
    float Length() const override { return m_AudioSource->Clip() ? m_AudioSource->Clip()->Length() : 0; }
    float Time() const override { return m_AudioSource->Time(); }
    void SetTime(float value) override { m_AudioSource->SetTime(value); }
    bool Mute() const override { return m_AudioSource->Mute; }
    void SetMute(bool value) override { m_AudioSource->Mute = value; }
    bool Loop() const override { return m_AudioSource->Loop; }
    void SetLoop(bool value) override { m_AudioSource->Loop = value; }
    int Priority() const override { return m_AudioSource->Priority; }
    void SetPriority(int value) override { m_AudioSource->Priority = value; }
    float Volume() const override { return m_AudioSource->Volume; }
    void SetVolume(float value) override { m_AudioSource->Volume = value; }
    float Pitch() const override { return m_AudioSource->Pitch; }
    void SetPitch(float value) override { m_AudioSource->Pitch = value; }
    float PanStereo() const override { return m_AudioSource->PanStereo; }
    void SetPanStereo(float value) override { m_AudioSource->PanStereo = value; }
    float SpatialBlend() const override { return m_AudioSource->SpatialBlend; }
    void SetSpatialBlend(float value) override { m_AudioSource->SpatialBlend = value; }
    float MaxDistance() const override { return m_AudioSource->MaxDistance; }
    void SetMaxDistance(float value) override { m_AudioSource->MaxDistance = value; }
    float DopplerLevel() const override { return m_AudioSource->DopplerLevel; }
    void SetDopplerLevel(float value) override { m_AudioSource->DopplerLevel = value; }
    Ref<engine::AudioMixerGroup> AudioMixerGroup() const override { return m_AudioSource->Output; }
    // When SoundComponent adds a voice and has a mixer, it calls this with the voice's own mixer
    // group, or with the sound group's if the voice has none.
    void SetAudioMixerGroup(Ref<engine::AudioMixerGroup> group) override { m_AudioSource->Output = group; }

    // Each of these four cancels a fade that is under way.
    void Play(float fadeInSeconds) override;
    void Stop(float fadeOutSeconds) override;
    void Pause(float fadeOutSeconds) override;
    void Resume(float fadeInSeconds) override;

    void Reset() override;
    bool SetSoundAsset(const UserData& soundAsset) override;
    // When the module reports a started sound, SoundComponent calls either this or
    // SetWorldPosition, depending on whether the request named an entity.
    void SetBindingEntity(Entity& entity) override;
    void SetWorldPosition(const Vec3& position) override;

protected:
    void OnWake() override;

private:
    using Ending = void (AudioSource::*)();

    // The entity can move at any time while the sound plays, so it is followed each frame and not
    // just when it is bound.
    void OnFrame() override { FollowEntity(); }
    void FollowEntity();
    // The ending is a pointer to an AudioSource method without arguments, so callers can share one
    // fade and differ only in that method.
    void FadeOut(float seconds, Ending ending);
    // This is a routine so that the fade can spread over frames. The ending defaults to null, for
    // a fade that has no method to call.
    Routine FadeTo(float volume, float seconds, Ending ending = nullptr);

    Ref<AudioSource> m_AudioSource;
    Ref<EntityLogic> m_BindingEntityLogic;
    float m_VolumeWhenPause = 0;
};

}  // namespace tarnikhost
