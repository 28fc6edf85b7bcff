/*
 * Looks up mixer groups by path and works out their gain from the scene tree.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/content/Fields.h"

namespace engine {

// Climbs from parent to parent and stops at the first without a group: 0.5 below 0.8 gives 0.4.
float AudioMixerGroup::Gain() const {
    const Ref<SceneObject> parent = Node().Parent();
    const Ref<AudioMixerGroup> above = parent ? parent->GetComponent<AudioMixerGroup>() : nullptr;
    return above ? Volume * above->Gain() : Volume;
}

void AudioMixerGroup::Describe(Fields& fields) {
    fields.Optional("Volume", Volume);
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) const {
    const Ref<SceneObject> group = Node().Find(path);
    return group ? group->GetComponent<AudioMixerGroup>() : nullptr;
}

}  // namespace engine
