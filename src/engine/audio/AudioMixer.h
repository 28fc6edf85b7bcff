// Volume controls for families of sounds. The groups are objects below the mixer's, nested like "Master/EFF".
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class AudioMixerGroup : public Component {
public:
    float Volume = 1;

    // This group's volume times that of every group above it.
    float Gain() const;

    void Describe(Fields& fields) override;
};

class AudioMixer : public Component {
public:
    Ref<AudioMixerGroup> FindGroup(std::string_view path) const;
};

}  // namespace engine
