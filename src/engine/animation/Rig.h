// The objects of one model that some clips drive, with their rest poses. It turns playing clips into a pose.
#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Prelude.h"

namespace engine {

struct Clip;
class Fadeable;

struct Playback {
    const engine::Clip* Clip = nullptr;  // none is the rest pose
    double Plays = 0;                    // how many times it has played, with the fraction
    float Weight = 1;                    // against everything before it in the list
};

class Rig {
public:
    // Takes the present pose as the rest pose. Channels that none of the clips has are never written.
    void Bind(SceneObject& root, std::span<const Clip* const> clips);
    // The first counts in full, whatever its weight.
    void Apply(std::span<const Playback> playing);

private:
    struct Pose {
        Vec3 Position{0};
        Quat Rotation{1, 0, 0, 0};
        Vec3 Scale{1};
        float Active = -1;  // these two are negative where the rest value holds
        float Alpha = -1;
    };

    struct Joint {
        Ref<SceneObject> Node;
        Ref<Fadeable> Faded;
        int PathId;
        unsigned Channels;
        Pose Rest;
    };

    void Sample(const Playback& playback, std::vector<Pose>& poses) const;
    static void Place(const Joint& joint, const Pose& pose);

    std::vector<Joint> m_Joints;
    // Both by path id.
    std::vector<Pose> m_Blended, m_Sampled;
};

}  // namespace engine
