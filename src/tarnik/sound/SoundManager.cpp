/*
 * Keeps the sound groups by name and numbers the play requests. PlaySound copies the parameters,
 * finds the group and lets it choose a voice, then announces the success and returns the id.
 * Stopping, pausing and resuming search the groups for the voice that carries the id. Setup has an
 * order: the sound helper first, then a group, then its voices, and only then can a sound play.
 */
#include "base/OrderedMap.h"
#include "base/ScopeExit.h"
#include "tarnik/Modules.h"
#include "tarnik/sound/ISoundManager.h"

namespace tarnik {
namespace {

class SoundManager final : public TarnikModule, public ISoundManager {
public:
    void Update(float, float) override {}

    void Shutdown() override {
        // Has to come first, since clearing the map destroys the groups and their voices.
        StopAllLoadedSounds(Constant::DefaultFadeOutSeconds);
        m_SoundGroups.Clear();
    }

    void SetSoundHelper(ISoundHelper* helper) override {
        Require(helper, "Sound helper is invalid.");
        m_SoundHelper = helper;
    }

    int SoundGroupCount() const override { return static_cast<int>(m_SoundGroups.size()); }

    // An unknown name gives null, but an empty one throws, also for the callers that go through
    // here, such as HasSoundGroup.
    Ref<ISoundGroup> GetSoundGroup(std::string_view name) const override {
        Require(!name.empty(), "Sound group name is invalid.");
        const auto* group = m_SoundGroups.Find(name);
        return group ? group->get() : nullptr;
    }

    std::vector<ISoundGroup*> GetAllSoundGroups() const override {
        std::vector<ISoundGroup*> groups;
        for (const auto& [name, group] : m_SoundGroups) groups.push_back(group.get());
        return groups;
    }

    bool AddSoundGroup(std::string_view name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                       ISoundGroupHelper* helper) override {
        // Looked up before the helper is checked but acted on after it, so a null helper throws
        // even when the name is taken.
        const bool isTaken = HasSoundGroup(name);
        Require(helper, "Sound group helper is invalid.");
        if (isTaken) return false;

        auto group = std::make_unique<SoundGroup>(std::string(name), *helper);
        group->AvoidBeingReplacedBySamePriority = avoidBeingReplacedBySamePriority;
        // No voice exists yet, so this only stores the value. Voices added later read it as they
        // are built.
        group->SetMute(mute);
        group->SetVolume(volume);
        return m_SoundGroups.Add(std::string(name), std::move(group));
    }

    void AddSoundAgentHelper(std::string_view groupName, ISoundAgentHelper* helper) override {
        RequireHelper();
        // The voice keeps the sound helper it gets here; a later SetSoundHelper does not reach
        // voices already added.
        ExistingGroup(groupName).AddSoundAgentHelper(m_SoundHelper, helper);
    }

    int PlaySound(const UserData& soundAsset, std::string_view groupName, PlaySoundParams* params,
                  const UserData& userData) override {
        RequireHelper();
        // Copied before the release, because releasing clears the parameters to their defaults.
        // Null parameters give the defaults, whose Referenced is false, so nothing is released for
        // them.
        const PlaySoundParams request = params ? *params : PlaySoundParams();
        if (request.Referenced) ReferencePool::Release(params);

        // The first id is 1, and a request that fails below still uses up its number. The local
        // copy keeps the result right if a listener plays another sound during the announcement
        // and raises m_Serial.
        const int serialId = ++m_Serial;
        SoundGroup& group = ExistingGroup(groupName);
        Require(group.SoundAgentCount() > 0, "Sound group '{0}' is have no sound agent.", groupName);
        const auto outcome = group.PlaySound(serialId, soundAsset, request);
        // The exception text is the name of the code.
        if (const auto* error = std::get_if<PlaySoundErrorCode>(&outcome)) throw TarnikException(NameOf(*error));

        AnnounceSuccess(*std::get<SoundAgent*>(outcome), userData);
        return serialId;
    }

    bool StopSound(int serialId, float fadeOutSeconds) override {
        SoundAgent* agent = FindAgent(serialId);
        if (agent) agent->Stop(fadeOutSeconds);
        // True means that a voice carries the id, even if its sound had already ended.
        return agent != nullptr;
    }

    void PauseSound(int serialId, float fadeOutSeconds) override { ExistingAgent(serialId).Pause(fadeOutSeconds); }
    void ResumeSound(int serialId, float fadeInSeconds) override { ExistingAgent(serialId).Resume(fadeInSeconds); }

    void StopAllLoadedSounds(float fadeOutSeconds) override {
        for (const auto& [name, group] : m_SoundGroups) group->StopAllLoadedSounds(fadeOutSeconds);
    }

private:
    void RequireHelper() const { Require(m_SoundHelper, "You must set sound helper first."); }

    SoundGroup& ExistingGroup(std::string_view name) const {
        SoundGroup* group = GetSoundGroup(name);
        Require(group, "Sound group '{0}' is not exist.", name);
        return *group;
    }

    // Asks the groups in turn. Ids are unique across groups because they share one counter.
    SoundAgent* FindAgent(int serialId) const {
        for (const auto& [name, group] : m_SoundGroups) {
            if (SoundAgent* agent = group->FindAgent(serialId)) return agent;
        }
        return nullptr;
    }

    SoundAgent& ExistingAgent(int serialId) const {
        SoundAgent* agent = FindAgent(serialId);
        Require(agent, "Can not find sound '{0}'.", serialId);
        return *agent;
    }

    // Without listeners no event object is taken from the pool.
    void AnnounceSuccess(SoundAgent& agent, const UserData& userData) const {
        if (PlaySoundSuccess.IsEmpty()) return;
        auto* e = ReferencePool::Acquire<PlaySoundSuccessEventArgs>();
        // Releases the event even if a listener throws. It is cleared then, so listeners must not
        // keep it after the call.
        const ScopeExit release([e] { ReferencePool::Release(e); });
        e->SerialId = agent.SerialId();
        e->SoundAgent = &agent;
        e->UserData = userData;
        PlaySoundSuccess(*e);
    }

    // The groups are held by pointer, so their addresses stay fixed for the voices that point back
    // to them.
    OrderedMap<std::string, std::unique_ptr<SoundGroup>> m_SoundGroups;
    Ref<ISoundHelper> m_SoundHelper;
    int m_Serial = 0;
};

}  // namespace

void RegisterSoundModule() {
    RegisterModule<ISoundManager, SoundManager>("Sound");
}

}  // namespace tarnik
