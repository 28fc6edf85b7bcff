/*
 * Picks a voice for each request and spreads group-wide changes over the voices. PlaySound asks
 * ChooseAgent for a voice and lets it serve the request, returning either that voice or an error
 * code. Mute and volume are stored in the group first, then each voice recomputes what its helper
 * gets.
 */
#include "tarnik/sound/SoundGroup.h"

namespace tarnik {

EnumNames NamesOf(PlaySoundErrorCode) {
    using enum PlaySoundErrorCode;
    return NameTable<Unknown, SoundGroupNotExist, SoundGroupHasNoAgent, LoadAssetFailure, IgnoredDueToLowPriority,
                     SetSoundAssetFailure>();
}

void SoundGroup::SetMute(bool mute) {
    m_Mute = mute;
    // Must follow the assignment, because RefreshMute reads the group's flag back.
    for (const auto& agent : m_SoundAgents) agent->RefreshMute();
}

void SoundGroup::SetVolume(float volume) {
    m_Volume = volume;
    for (const auto& agent : m_SoundAgents) agent->RefreshVolume();
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
    for (const auto& agent : m_SoundAgents) {
        if (agent->IsPlaying()) agent->Stop(fadeOutSeconds);
    }
}

void SoundGroup::AddSoundAgentHelper(ISoundHelper* soundHelper, ISoundAgentHelper* agentHelper) {
    // The voice's constructor throws on a null helper, in which case nothing is added.
    m_SoundAgents.push_back(std::make_unique<SoundAgent>(this, soundHelper, agentHelper));
}

std::variant<SoundAgent*, PlaySoundErrorCode> SoundGroup::PlaySound(int serialId, const UserData& soundAsset,
                                                                    const PlaySoundParams& params) {
    SoundAgent* agent = ChooseAgent(params.Priority);
    if (!agent) return PlaySoundErrorCode::IgnoredDueToLowPriority;
    if (!agent->Serve(serialId, soundAsset, params)) return PlaySoundErrorCode::SetSoundAssetFailure;
    return agent;
}

SoundAgent* SoundGroup::FindAgent(int serialId) const {
    for (const auto& agent : m_SoundAgents) {
        // An id stops matching once its voice accepts another request.
        if (agent->SerialId() == serialId) return agent.get();
    }
    return nullptr;
}

// The first idle voice wins at once, whatever its priority. If voices of priority 5, 3 and 4 are
// all playing, a request of 6 replaces the 3, while a request of 2 gets null.
SoundAgent* SoundGroup::ChooseAgent(int priority) const {
    SoundAgent* candidate = nullptr;
    for (const auto& agent : m_SoundAgents) {
        if (!agent->IsPlaying()) return agent.get();
        if (agent->Priority() < priority) {
            if (!candidate || agent->Priority() < candidate->Priority()) candidate = agent.get();
        } else if (agent->Priority() == priority && !AvoidBeingReplacedBySamePriority) {
            // With two playing voices of the request's own priority, set at times 20 and 10, the
            // one from 10 gives way.
            if (!candidate || agent->m_SetSoundAssetTime < candidate->m_SetSoundAssetTime) candidate = agent.get();
        }
    }
    return candidate;
}

}  // namespace tarnik
