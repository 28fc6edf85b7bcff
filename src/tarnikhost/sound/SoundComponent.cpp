/*
 * Ties the sound module to the scene. OnWake fetches the manager and subscribes to events, and
 * OnStart, which relies on that manager, installs the sound helper and builds the configured
 * groups, with each group's voices as child objects. A sound asked for by name is looked up in the
 * sound table and goes on to the module as a clip, together with a PlaySoundInfo. When the module
 * reports success, that info places the voice and then goes into the event for the rest of the
 * game.
 */
#include "tarnikhost/sound/SoundComponent.h"

#include "base/Format.h"
#include "base/ScopeExit.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "tarnikhost/entity/Entity.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/BaseComponent.h"
#include "tarnikhost/host/Helper.h"
#include "tarnikhost/host/Log.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/tables/FrameworkTables.h"

namespace tarnikhost {

// Only the name must be written. A group that gives nothing else keeps the defaults of the struct:
// one voice, volume 1, not muted.
void SoundComponent::SoundGroup::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Optional("AvoidBeingReplacedBySamePriority", AvoidBeingReplacedBySamePriority);
    fields.Optional("Mute", Mute);
    fields.Optional("Volume", Volume);
    fields.Optional("AgentHelperCount", AgentHelperCount);
}

bool SoundComponent::AddSoundGroup(std::string_view name, bool avoidBeingReplacedBySamePriority, bool mute,
                                   float volume, int agentCount) {
    if (HasSoundGroup(name)) return false;
    // The number of groups so far serves as the index of the new one, so the first group gets 0.
    const auto helper = Helper::CreateHelper<SoundGroupHelperBase>(m_SoundGroupHelperTypeName, m_CustomSoundGroupHelper,
                                                                   SoundGroupCount());
    if (!helper) {
        Log::Error("Can not create sound group helper.");
        return false;
    }
    Adopt(helper->Node(), Format("Sound Group - {0}", name)).SetParent(m_InstanceRoot, Keep::LocalPose);
    // A group named Music gets the mixer group at "Master/Music", or "Master" if there is none. It
    // is set before the voices are added because they fall back to it.
    if (m_AudioMixer) helper->AudioMixerGroup = MixerGroup(Format("Master/{0}", name), MixerGroup("Master"));
    if (!m_SoundManager->AddSoundGroup(name, avoidBeingReplacedBySamePriority, mute, volume, helper)) return false;

    for (int index = 0; index < agentCount; ++index) {
        if (!AddSoundAgentHelper(name, *helper, index)) return false;
    }
    return true;
}

bool SoundComponent::AddSoundAgentHelper(std::string_view groupName, SoundGroupHelperBase& groupHelper, int index) {
    const auto helper =
        Helper::CreateHelper<SoundAgentHelperBase>(m_SoundAgentHelperTypeName, m_CustomSoundAgentHelper, index);
    if (!helper) {
        Log::Error("Can not create sound agent helper.");
        return false;
    }
    Adopt(helper->Node(), Format("Sound Agent Helper - {0} - {1}", groupName, index))
        .SetParent(&groupHelper.Node(), Keep::LocalPose);
    if (m_AudioMixer) {
        // Voice 2 of the group Music looks for "Master/Music/2" and otherwise shares the output of
        // its group.
        helper->SetAudioMixerGroup(MixerGroup(Format("Master/{0}/{1}", groupName, index), groupHelper.AudioMixerGroup));
    }
    m_SoundManager->AddSoundAgentHelper(groupName, helper);
    return true;
}

// Call this only when m_AudioMixer is set, as it is used here unchecked. The result is null if
// neither the path nor a fallback gives a group.
Ref<AudioMixerGroup> SoundComponent::MixerGroup(std::string_view path, Ref<AudioMixerGroup> fallback) const {
    const Ref<AudioMixerGroup> group = m_AudioMixer->FindGroup(path);
    return group ? group : fallback;
}

int SoundComponent::PlaySound(std::string_view soundName, std::string_view groupName, PlaySoundParams* params,
                              PlaySoundInfo* info) {
    // An empty name skips the lookup and its warning, but still reaches the release below.
    if (!soundName.empty()) {
        const Ref<SoundConfigInfo> row = GameEntry::GetComponent<DataTableComponent>()->FindRow<SoundConfigInfo>(
            [&](const SoundConfigInfo& sound) { return sound.SoundName == soundName; });
        // The overload takes over the parameters and the info, so they must not be released here
        // as well.
        if (row) return PlaySound(row->SoundAsset, groupName, params, info);
        Log::Warning("sound:{0} is not find", soundName);
    }
    // On this path nobody else takes the two over, so they go back to the pool here. Parameters
    // without the Referenced mark are left to the caller.
    if (params && params->Referenced) ReferencePool::Release(params);
    ReferencePool::ReleaseIfHeld(info);
    return NoSound;
}

int SoundComponent::PlaySound(Ref<AudioClip> clip, std::string_view groupName, PlaySoundParams* params,
                              PlaySoundInfo* info) {
    // A record is made even if the caller gives none, because OnPlaySoundSuccess reads one from
    // every started sound. The default has no entity and lies at the origin.
    Ref<PlaySoundInfo> travelling = info ? info : PlaySoundInfo::Create(nullptr, Vec3(0), {});
    // The success event releases it; a refused request would leave it out of the pool for good.
    const ScopeExit release([&] { ReferencePool::ReleaseIfHeld(travelling); });
    // This can throw, for instance for a missing group, and the guard above runs then too.
    return m_SoundManager->PlaySound(clip, groupName, params, travelling);
}

// Every field is optional. Without an audio mixer, groups and voices are simply given no mixer
// group.
void SoundComponent::Describe(Fields& fields) {
    fields.Optional("InstanceRoot", m_InstanceRoot);
    fields.Optional("AudioMixer", m_AudioMixer);
    fields.Optional("SoundHelperTypeName", m_SoundHelperTypeName);
    fields.Optional("CustomSoundHelper", m_CustomSoundHelper);
    fields.Optional("SoundGroupHelperTypeName", m_SoundGroupHelperTypeName);
    fields.Optional("CustomSoundGroupHelper", m_CustomSoundGroupHelper);
    fields.Optional("SoundAgentHelperTypeName", m_SoundAgentHelperTypeName);
    fields.Optional("CustomSoundAgentHelper", m_CustomSoundAgentHelper);
    fields.Optional("SoundGroups", m_SoundGroups);
}

void SoundComponent::OnWake() {
    m_SoundManager = WakeWith<ISoundManager>("Sound");
    m_SoundManager->PlaySoundSuccess.Add({this, &SoundComponent::OnPlaySoundSuccess});
    m_AudioListener = &Node().GetOrAddComponent<AudioListener>();
    Engine::Current().SceneLoaded.Add({this, &SoundComponent::RefreshAudioListener});
    // Unloading matters as much as loading, since the listener count can fall again when a scene
    // goes.
    Engine::Current().SceneUnloaded.Add({this, &SoundComponent::RefreshAudioListener});
}

void SoundComponent::OnStart() {
    // Each early return leaves the component without its groups, because they are built at the
    // very end.
    if (!GameEntry::GetComponent<BaseComponent>()) return Log::Fatal("Base component is invalid.");
    m_EventComponent = GameEntry::GetComponent<EventComponent>();
    if (!m_EventComponent) return Log::Fatal("Event component is invalid.");

    const auto helper = Helper::CreateHelper<SoundHelperBase>(m_SoundHelperTypeName, m_CustomSoundHelper);
    if (!helper) return Log::Error("Can not create sound helper.");
    Adopt(helper->Node(), "Sound Helper");
    m_SoundManager->SetSoundHelper(helper);

    // A root is made only if content names none. It must exist before the loop, as AddSoundGroup
    // hangs each group below it.
    if (!m_InstanceRoot) m_InstanceRoot = &SceneObject::Create("Sound Instances", &Node());
    for (const SoundGroup& group : m_SoundGroups) {
        const bool added = AddSoundGroup(group.Name, group.AvoidBeingReplacedBySamePriority, group.Mute, group.Volume,
                                         group.AgentHelperCount);
        // A group that fails is reported and skipped, so the ones after it are still added.
        if (!added) Log::Warning("Add sound group '{0}' failure.", group.Name);
    }
}

void SoundComponent::OnDestroy() {
    // The manager can be empty by now, which StopSound allows for too. The engine's events are
    // removed in either case, with the same pairs that OnWake added.
    if (m_SoundManager) m_SoundManager->PlaySoundSuccess.Remove({this, &SoundComponent::OnPlaySoundSuccess});
    Engine::Current().SceneLoaded.Remove({this, &SoundComponent::RefreshAudioListener});
    Engine::Current().SceneUnloaded.Remove({this, &SoundComponent::RefreshAudioListener});
}

void SoundComponent::OnPlaySoundSuccess(const tarnik::PlaySoundSuccessEventArgs& played) {
    const PlaySoundInfo& info = played.UserData.Get<PlaySoundInfo>();
    const Ref<SoundAgentHelperBase> helper = played.SoundAgent->Helper().As<SoundAgentHelperBase>();
    // The entity takes precedence, and the position is used only when none is bound.
    if (info.BindingEntity) {
        helper->SetBindingEntity(*info.BindingEntity);
    } else {
        helper->SetWorldPosition(info.WorldPosition);
    }
    // This must stay last, because Create releases the record that info refers to.
    m_EventComponent->Fire(this, PlaySoundSuccessEventArgs::Create(played));
}

void SoundComponent::RefreshAudioListener(const std::string&) {
    // Our own listener is on while the scene holds at most one. If a loaded scene brings the count
    // to 2, ours goes off, and it comes back when the count drops to 1.
    m_AudioListener->SetEnabled(Engine::Current().Scene().FindComponents<AudioListener>().size() < 2);
}

}  // namespace tarnikhost
