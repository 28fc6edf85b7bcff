// The scene's side of the sound module: the components that stand for the module, a group and a voice.
#pragma once

#include "engine/Math.h"
#include "engine/audio/AudioMixer.h"
#include "tarnik/sound/SoundHelpers.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class Entity;

class SoundHelperBase : public Component, public ISoundHelper {};

// The callers own their clips, so there is nothing to release.
class DefaultSoundHelper : public SoundHelperBase {
public:
    void ReleaseSoundAsset(const UserData&) override {}
};

class SoundGroupHelperBase : public Component, public ISoundGroupHelper {
public:
    Ref<engine::AudioMixerGroup> AudioMixerGroup;
};

class DefaultSoundGroupHelper : public SoundGroupHelperBase {};

class SoundAgentHelperBase : public Component, public ISoundAgentHelper {
public:
    virtual Ref<engine::AudioMixerGroup> AudioMixerGroup() const = 0;
    virtual void SetAudioMixerGroup(Ref<engine::AudioMixerGroup> group) = 0;
    virtual void SetBindingEntity(Entity& entity) = 0;
    virtual void SetWorldPosition(const Vec3& position) = 0;
};

}  // namespace tarnikhost
