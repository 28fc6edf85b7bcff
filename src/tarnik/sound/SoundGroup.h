// A named set of voices with one mute switch and one volume. It decides which voice plays a request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/Enum.h"
#include "tarnik/sound/SoundAgent.h"

namespace tarnik {

// SoundGroup::PlaySound returns only the last two codes. The module reports a missing group or a
// group without voices by its own exceptions.
enum class PlaySoundErrorCode : uint8_t {
    Unknown,
    SoundGroupNotExist,
    SoundGroupHasNoAgent,
    LoadAssetFailure,
    IgnoredDueToLowPriority,
    SetSoundAssetFailure
};

EnumNames NamesOf(PlaySoundErrorCode);

// Voices keep a plain pointer to their group, so a group must stay at one address while it has
// voices.
class SoundGroup final : public Object {
public:
    SoundGroup(std::string name, ISoundGroupHelper& helper) : m_Name(std::move(name)), m_SoundGroupHelper(&helper) {}

    const std::string& Name() const { return m_Name; }
    Ref<ISoundGroupHelper> Helper() const { return m_SoundGroupHelper; }
    int SoundAgentCount() const { return static_cast<int>(m_SoundAgents.size()); }

    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    void StopAllLoadedSounds(float fadeOutSeconds = Constant::DefaultFadeOutSeconds);

    // For the module.
    void AddSoundAgentHelper(ISoundHelper* soundHelper, ISoundAgentHelper* agentHelper);
    // Expects at least one voice: an empty group would answer IgnoredDueToLowPriority.
    std::variant<SoundAgent*, PlaySoundErrorCode> PlaySound(int serialId, const UserData& soundAsset,
                                                            const PlaySoundParams& params);
    // Null if no voice carries the id. An unused voice carries 0.
    SoundAgent* FindAgent(int serialId) const;

    // When true, a playing voice gives way only to a request of higher priority.
    bool AvoidBeingReplacedBySamePriority = false;

private:
    // Null when all voices are playing and none may be replaced.
    SoundAgent* ChooseAgent(int priority) const;

    std::string m_Name;
    Ref<ISoundGroupHelper> m_SoundGroupHelper;
    std::vector<std::unique_ptr<SoundAgent>> m_SoundAgents;
    // Kept apart from each voice's own setting, so unmuting the group leaves a voice muted if it
    // was muted itself.
    bool m_Mute = Constant::DefaultMute;
    float m_Volume = Constant::DefaultVolume;
};

using ISoundGroup = SoundGroup;

}  // namespace tarnik
