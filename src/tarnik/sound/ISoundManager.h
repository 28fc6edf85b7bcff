// The module that decides which sound plays on which voice. Callers bring the asset, and get a serial id by which they
// can stop, pause and resume the sound.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "tarnik/event/GameEventArgs.h"
#include "tarnik/sound/SoundGroup.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {

struct PlaySoundSuccessEventArgs final : TarnikEventArgs {
    void Clear() override { *this = PlaySoundSuccessEventArgs(); }

    int SerialId = 0;
    std::string SoundAssetName;
    Ref<ISoundAgent> SoundAgent;
    float Duration = 0;
    base::UserData UserData;
};

struct PlaySoundFailureEventArgs final : TarnikEventArgs {
    void Clear() override { *this = PlaySoundFailureEventArgs(); }

    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    Ref<tarnik::PlaySoundParams> PlaySoundParams;
    PlaySoundErrorCode ErrorCode = PlaySoundErrorCode::Unknown;
    std::string ErrorMessage;
    base::UserData UserData;
};

class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual void SetSoundHelper(ISoundHelper* helper) = 0;

    virtual int SoundGroupCount() const = 0;
    virtual Ref<ISoundGroup> GetSoundGroup(std::string_view name) const = 0;
    virtual std::vector<ISoundGroup*> GetAllSoundGroups() const = 0;
    // False if the name is taken.
    virtual bool AddSoundGroup(std::string_view name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                               ISoundGroupHelper* helper) = 0;
    virtual void AddSoundAgentHelper(std::string_view groupName, ISoundAgentHelper* helper) = 0;

    bool HasSoundGroup(std::string_view name) const { return GetSoundGroup(name); }
    void GetAllSoundGroups(std::vector<ISoundGroup*>* results) const { EmptiedResults(results) = GetAllSoundGroups(); }
    bool AddSoundGroup(std::string_view name, ISoundGroupHelper* helper) {
        return AddSoundGroup(name, false, Constant::DefaultMute, Constant::DefaultVolume, helper);
    }

    // Throws when the sound cannot be played. Releases the parameters either way.
    virtual int PlaySound(const UserData& soundAsset, std::string_view groupName, PlaySoundParams* params = nullptr,
                          const UserData& userData = {}) = 0;
    // For an id that no voice carries, stopping gives false; pausing and resuming throw.
    virtual bool StopSound(int serialId, float fadeOutSeconds = Constant::DefaultFadeOutSeconds) = 0;
    virtual void PauseSound(int serialId, float fadeOutSeconds = Constant::DefaultFadeOutSeconds) = 0;
    virtual void ResumeSound(int serialId, float fadeInSeconds = Constant::DefaultFadeInSeconds) = 0;
    virtual void StopAllLoadedSounds(float fadeOutSeconds = Constant::DefaultFadeOutSeconds) = 0;

    // Raised inside PlaySound.
    Signal<const PlaySoundSuccessEventArgs&> PlaySoundSuccess;
    // Stays silent, since a request that fails throws.
    Signal<const PlaySoundFailureEventArgs&> PlaySoundFailure;
};

}  // namespace tarnik
