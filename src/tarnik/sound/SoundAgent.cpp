/*
 * Drives one voice through its engine helper. Serve takes a request: it resets the voice, offers
 * the new asset to the helper, and on success applies the parameters and starts playing. Mute and
 * volume reach the helper through the two Refresh methods, which merge the voice's values with the
 * group's.
 */
#include "tarnik/sound/SoundAgent.h"

#include "tarnik/sound/SoundGroup.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {

SoundAgent::SoundAgent(tarnik::SoundGroup* group, ISoundHelper* soundHelper, ISoundAgentHelper* agentHelper)
    : m_SoundGroup(group), m_SoundHelper(soundHelper), m_SoundAgentHelper(agentHelper) {
    // These checks must precede Reset, which calls the agent helper and reads the group's mute and
    // volume.
    Require(group, "Sound group is invalid.");
    Require(soundHelper, "Sound helper is invalid.");
    Require(agentHelper, "Sound agent helper is invalid.");
    Reset();
}

void SoundAgent::SetMuteInSoundGroup(bool mute) {
    m_MuteInSoundGroup = mute;
    RefreshMute();
}

void SoundAgent::SetVolumeInSoundGroup(float volume) {
    m_VolumeInSoundGroup = volume;
    RefreshVolume();
}

void SoundAgent::Reset() {
    // The member is emptied before the helper is called, so the same asset is not released twice.
    // The serial id is left alone, so the voice can still be found by it.
    if (m_SoundAsset) m_SoundHelper->ReleaseSoundAsset(std::exchange(m_SoundAsset, nullptr));
    m_SetSoundAssetTime = 0;
    Apply(PlaySoundParams());
    m_SoundAgentHelper->Reset();
}

bool SoundAgent::Serve(int serialId, const UserData& soundAsset, const PlaySoundParams& params) {
    Reset();
    // Stored before the helper answers, so that the next Reset releases even a refused asset.
    m_SoundAsset = soundAsset;
    m_SetSoundAssetTime = Clock::UtcNow();
    if (!m_SoundAgentHelper->SetSoundAsset(soundAsset)) return false;

    m_SerialId = serialId;
    // Precedes Play, so the sound starts with its own position and volume rather than the defaults
    // from Reset.
    Apply(params);
    Play(params.FadeInSeconds);
    return true;
}

void SoundAgent::Apply(const PlaySoundParams& params) {
    SetTime(params.Time);
    SetMuteInSoundGroup(params.MuteInSoundGroup);
    SetLoop(params.Loop);
    SetPriority(params.Priority);
    SetVolumeInSoundGroup(params.VolumeInSoundGroup);
    SetPitch(params.Pitch);
    SetPanStereo(params.PanStereo);
    SetSpatialBlend(params.SpatialBlend);
    SetMaxDistance(params.MaxDistance);
    SetDopplerLevel(params.DopplerLevel);
}

void SoundAgent::RefreshMute() {
    m_SoundAgentHelper->SetMute(m_SoundGroup->Mute() || m_MuteInSoundGroup);
}

void SoundAgent::RefreshVolume() {
    // A group at 0.5 and a voice at 0.8 give 0.4.
    m_SoundAgentHelper->SetVolume(m_SoundGroup->Volume() * m_VolumeInSoundGroup);
}

}  // namespace tarnik
