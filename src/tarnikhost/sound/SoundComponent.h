// The front of the sound module. It builds an object for each group and voice, and plays sounds by their table name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "tarnikhost/host/TarnikComponent.h"
#include "tarnikhost/sound/PlaySoundInfo.h"
#include "tarnikhost/sound/SoundHelpers.h"

namespace tarnikhost {

class EventComponent;

class SoundComponent : public TarnikComponent {
public:
    // A group that the scene asks for.
    struct SoundGroup {
        std::string Name;
        bool AvoidBeingReplacedBySamePriority = false;
        bool Mute = false;
        float Volume = 1;
        int AgentHelperCount = 1;

        void Describe(Fields& fields);
    };

    // The serial id of a sound that was not played.
    static constexpr int NoSound = -1;

    int SoundGroupCount() const { return m_SoundManager->SoundGroupCount(); }
    Ref<engine::AudioMixer> AudioMixer() const { return m_AudioMixer; }

    bool HasSoundGroup(std::string_view name) const { return m_SoundManager->HasSoundGroup(name); }
    Ref<ISoundGroup> GetSoundGroup(std::string_view name) const { return m_SoundManager->GetSoundGroup(name); }
    std::vector<ISoundGroup*> GetAllSoundGroups() const { return m_SoundManager->GetAllSoundGroups(); }
    void GetAllSoundGroups(std::vector<ISoundGroup*>* results) const { m_SoundManager->GetAllSoundGroups(results); }

    // False if the name is taken or a helper cannot be made.
    bool AddSoundGroup(std::string_view name, int agentCount) {
        return AddSoundGroup(name, false, false, 1, agentCount);
    }
    bool AddSoundGroup(std::string_view name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                       int agentCount);

    // These give the serial id and take over the parameters and the info. An empty or unknown name gives NoSound; a
    // missing group, or one with no voice to spare, throws.
    int PlaySound(std::string_view soundName, std::string_view groupName, PlaySoundParams* params = nullptr,
                  PlaySoundInfo* info = nullptr);
    int PlaySound(Ref<AudioClip> clip, std::string_view groupName, PlaySoundParams* params = nullptr,
                  PlaySoundInfo* info = nullptr);

    // Nothing plays once the core has shut down.
    bool StopSound(int serialId, float fadeOutSeconds = 0) {
        return m_SoundManager && m_SoundManager->StopSound(serialId, fadeOutSeconds);
    }
    void StopAllLoadedSounds(float fadeOutSeconds = 0) { m_SoundManager->StopAllLoadedSounds(fadeOutSeconds); }
    void PauseSound(int serialId, float fadeOutSeconds = 0) { m_SoundManager->PauseSound(serialId, fadeOutSeconds); }
    void ResumeSound(int serialId, float fadeInSeconds = 0) { m_SoundManager->ResumeSound(serialId, fadeInSeconds); }

    void Describe(Fields& fields) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool AddSoundAgentHelper(std::string_view groupName, SoundGroupHelperBase& groupHelper, int index);
    Ref<AudioMixerGroup> MixerGroup(std::string_view path, Ref<AudioMixerGroup> fallback = nullptr) const;
    void OnPlaySoundSuccess(const tarnik::PlaySoundSuccessEventArgs& played);
    void RefreshAudioListener(const std::string& sceneName);

    Ref<ISoundManager> m_SoundManager;
    Ref<EventComponent> m_EventComponent;
    Ref<AudioListener> m_AudioListener;
    Ref<SceneObject> m_InstanceRoot;
    Ref<engine::AudioMixer> m_AudioMixer;
    std::string m_SoundHelperTypeName = "TarnikHost.Runtime.DefaultSoundHelper";
    Ref<SoundHelperBase> m_CustomSoundHelper;
    std::string m_SoundGroupHelperTypeName = "TarnikHost.Runtime.DefaultSoundGroupHelper";
    Ref<SoundGroupHelperBase> m_CustomSoundGroupHelper;
    std::string m_SoundAgentHelperTypeName = "TarnikHost.Runtime.DefaultSoundAgentHelper";
    Ref<SoundAgentHelperBase> m_CustomSoundAgentHelper;
    std::vector<SoundGroup> m_SoundGroups;
};

}  // namespace tarnikhost
