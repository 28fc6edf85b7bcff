// One voice of a sound group. It combines its own mute and volume with those of the group.
#pragma once

#include "base/Clock.h"
#include "tarnik/sound/PlaySoundParams.h"
#include "tarnik/sound/SoundHelpers.h"

namespace tarnik {

// Declared only, because SoundGroup.h includes this header.
class SoundGroup;

// The group owns its voices and picks one for each request; the voice then passes nearly all its
// state to the helper. Only the voice's own mute and volume are kept here, since the helper holds
// just the combined values.
class SoundAgent final : public Object {
public:
    SoundAgent(tarnik::SoundGroup* group, ISoundHelper* soundHelper, ISoundAgentHelper* agentHelper);

    // This method hides the class name inside SoundAgent, so the type has to be written as
    // tarnik::SoundGroup here.
    tarnik::SoundGroup& SoundGroup() const { return *m_SoundGroup; }
    Ref<ISoundAgentHelper> Helper() const { return m_SoundAgentHelper; }
    // Of the request that it served last.
    int SerialId() const { return m_SerialId; }

    // An empty helper counts as not playing, so a group stopping its sounds passes over such a
    // voice. The other accessors need a helper.
    bool IsPlaying() const { return m_SoundAgentHelper && m_SoundAgentHelper->IsPlaying(); }
    float Length() const { return m_SoundAgentHelper->Length(); }
    float Time() const { return m_SoundAgentHelper->Time(); }
    void SetTime(float value) { m_SoundAgentHelper->SetTime(value); }
    // The combined result, true if either the group or the voice is muted. Change the voice's part
    // through SetMuteInSoundGroup.
    bool Mute() const { return m_SoundAgentHelper->Mute(); }
    bool Loop() const { return m_SoundAgentHelper->Loop(); }
    void SetLoop(bool value) { m_SoundAgentHelper->SetLoop(value); }
    int Priority() const { return m_SoundAgentHelper->Priority(); }
    void SetPriority(int value) { m_SoundAgentHelper->SetPriority(value); }
    // The product of the group's volume and the voice's own, as last sent to the helper.
    float Volume() const { return m_SoundAgentHelper->Volume(); }
    float Pitch() const { return m_SoundAgentHelper->Pitch(); }
    void SetPitch(float value) { m_SoundAgentHelper->SetPitch(value); }
    float PanStereo() const { return m_SoundAgentHelper->PanStereo(); }
    void SetPanStereo(float value) { m_SoundAgentHelper->SetPanStereo(value); }
    float SpatialBlend() const { return m_SoundAgentHelper->SpatialBlend(); }
    void SetSpatialBlend(float value) { m_SoundAgentHelper->SetSpatialBlend(value); }
    float MaxDistance() const { return m_SoundAgentHelper->MaxDistance(); }
    void SetMaxDistance(float value) { m_SoundAgentHelper->SetMaxDistance(value); }
    float DopplerLevel() const { return m_SoundAgentHelper->DopplerLevel(); }
    void SetDopplerLevel(float value) { m_SoundAgentHelper->SetDopplerLevel(value); }

    bool MuteInSoundGroup() const { return m_MuteInSoundGroup; }
    void SetMuteInSoundGroup(bool mute);
    float VolumeInSoundGroup() const { return m_VolumeInSoundGroup; }
    void SetVolumeInSoundGroup(float volume);

    void Play(float fadeInSeconds = Constant::DefaultFadeInSeconds) { m_SoundAgentHelper->Play(fadeInSeconds); }
    // Keeps the asset and the serial id: the asset is held until the next Reset.
    void Stop(float fadeOutSeconds = Constant::DefaultFadeOutSeconds) { m_SoundAgentHelper->Stop(fadeOutSeconds); }
    void Pause(float fadeOutSeconds = Constant::DefaultFadeOutSeconds) { m_SoundAgentHelper->Pause(fadeOutSeconds); }
    void Resume(float fadeInSeconds = Constant::DefaultFadeInSeconds) { m_SoundAgentHelper->Resume(fadeInSeconds); }
    // Lets go of the asset and returns to the defaults.
    void Reset();

private:
    // The group calls Serve and the Refresh methods, and compares m_SetSoundAssetTime when
    // choosing a voice.
    friend class tarnik::SoundGroup;

    // False if the helper refuses the asset.
    bool Serve(int serialId, const UserData& soundAsset, const PlaySoundParams& params);
    void Apply(const PlaySoundParams& params);
    void RefreshMute();
    void RefreshVolume();

    // Not owned. The group owns this voice and so outlives it.
    tarnik::SoundGroup* m_SoundGroup;
    Ref<ISoundHelper> m_SoundHelper;
    Ref<ISoundAgentHelper> m_SoundAgentHelper;
    // 0 until a request is accepted; the module's ids start at 1.
    int m_SerialId = 0;
    UserData m_SoundAsset;
    // When the current asset was offered, or 0 after a plain Reset. Among voices of equal priority
    // the smallest value is replaced first.
    Ticks m_SetSoundAssetTime = 0;
    bool m_MuteInSoundGroup = Constant::DefaultMute;
    float m_VolumeInSoundGroup = Constant::DefaultVolume;
};

using ISoundAgent = SoundAgent;

}  // namespace tarnik
