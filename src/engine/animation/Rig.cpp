/*
 * Blends playing clips and writes the result to the nodes that their paths name. Bind must come
 * first: it matches paths to nodes, records the rest poses and sizes both pose buffers by path id.
 * Apply then samples each playback, folds it into the blend, and has Place lay the blend over the
 * rest poses. A path id must mean the same path in all the clips bound together.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Clip.h"
#include "engine/animation/Fadeable.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr unsigned Bit(Channel channel) {
    return 1u << static_cast<int>(channel);
}

// Compares from the end of the path up through the parents, and is content once the path runs out:
// "Body/Arm" fits an Arm in a Body at any depth. The test for '/' keeps "LeftArm" from fitting a
// node named Arm. The root answers only to ".".
bool Matches(const SceneObject& node, std::string_view path, const SceneObject& root) {
    if (&node == &root) return path == ".";
    if (!path.ends_with(node.Name)) return false;
    path.remove_suffix(node.Name.size());
    return path.empty() || (path.ends_with('/') && Matches(*node.Parent(), path.substr(0, path.size() - 1), root));
}

}  // namespace

void Rig::Bind(SceneObject& root, std::span<const Clip* const> clips) {
    struct Driven {
        std::string_view Path;
        unsigned Channels = 0;
    };
    std::vector<Driven> driven;
    for (const Clip* clip : clips) {
        for (const Track& track : clip->Tracks) {
            // Ids may have gaps; such entries keep no channels and are passed over below.
            if (track.PathId >= std::ssize(driven)) driven.resize(track.PathId + 1);
            driven[track.PathId].Path = track.Path;
            driven[track.PathId].Channels |= Bit(track.Channel);
        }
    }
    m_Blended.resize(driven.size());
    m_Sampled.resize(driven.size());

    m_Joints.clear();
    root.Visit(Search::All, [&](SceneObject& node) {
        for (int id = 0; id < std::ssize(driven); ++id) {
            const auto [path, channels] = driven[id];
            if (channels == 0 || !Matches(node, path, root)) continue;
            const Ref<Fadeable> faded = channels & Bit(Channel::Alpha) ? node.GetComponent<Fadeable>() : nullptr;
            const Pose rest{node.LocalPosition(), node.LocalRotation(), node.LocalScale(),
                            node.IsActiveSelf() ? 1.f : 0.f, faded ? faded->Opacity() : 1};
            m_Joints.push_back({&node, faded, id, channels, rest});
        }
        return true;
    });
}

// The list must not be empty, since front() needs an element.
void Rig::Apply(std::span<const Playback> playing) {
    Sample(playing.front(), m_Blended);
    for (const Playback& playback : playing.subspan(1)) {
        Sample(playback, m_Sampled);
        for (size_t id = 0; id < m_Blended.size(); ++id) {
            const Pose& from = m_Blended[id];
            const Pose& to = m_Sampled[id];
            const float t = playback.Weight;
            // Each weight counts against the blend so far: weights of 1, 0.5 and 0.5 come to
            // shares of 0.25, 0.25 and 0.5. Active takes the later value. So does Alpha when
            // either side is negative, as that is a mark for the rest value and not an amount to
            // blend.
            m_Blended[id] = {Lerp(from.Position, to.Position, t), Slerp(from.Rotation, to.Rotation, t),
                             Lerp(from.Scale, to.Scale, t), to.Active,
                             from.Alpha < 0 || to.Alpha < 0 ? to.Alpha : Lerp(from.Alpha, to.Alpha, t)};
        }
    }
    for (const Joint& joint : m_Joints) {
        if (joint.Node) Place(joint, m_Blended[joint.PathId]);
    }
}

void Rig::Sample(const Playback& playback, std::vector<Pose>& poses) const {
    std::ranges::fill(poses, Pose{});
    if (!playback.Clip) return;
    const bool loops = playback.Clip->Loops;
    const auto fraction = static_cast<float>(loops ? glm::fract(playback.Plays) : std::min(playback.Plays, 1.0));
    for (const Track& track : playback.Clip->Tracks) {
        const Vec3 value = track.ValueAt(fraction, loops);
        // Throws std::out_of_range for a path id beyond those that Bind saw.
        Pose& pose = poses.at(track.PathId);
        switch (track.Channel) {
            case Channel::Position: pose.Position = value; break;
            case Channel::Rotation: pose.Rotation = FromEuler(value); break;
            case Channel::Scale: pose.Scale = value; break;
            case Channel::Active: pose.Active = value.x; break;
            case Channel::Alpha: pose.Alpha = Clamp01(value.x); break;
        }
    }
}

// Poses are relative to rest, so a default Pose puts the node back there. Channels covers all the
// bound clips, so a channel that the playing clip lacks returns to rest instead of keeping its
// last value.
void Rig::Place(const Joint& joint, const Pose& pose) {
    SceneObject& node = *joint.Node;
    const Pose& rest = joint.Rest;
    if (joint.Channels & Bit(Channel::Active)) node.SetActive((pose.Active < 0 ? rest.Active : pose.Active) > 0);
    if (joint.Channels & Bit(Channel::Position)) node.SetLocalPosition(rest.Position + pose.Position);
    if (joint.Channels & Bit(Channel::Rotation)) node.SetLocalRotation(rest.Rotation * pose.Rotation);
    if (joint.Channels & Bit(Channel::Scale)) node.SetLocalScale(rest.Scale * pose.Scale);
    if (joint.Faded) joint.Faded->SetOpacity(pose.Alpha < 0 ? rest.Alpha : pose.Alpha);
}

}  // namespace engine
