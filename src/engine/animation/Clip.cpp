/*
 * Reads clips from content and works out a track's value at a point in the clip. ReadClip builds
 * each clip by way of ReadTracks and ReadKeys, which gives keys in order of time, as fractions of
 * the length. ValueAt relies on that order and on there being at least one key.
 */
#include "engine/animation/Clip.h"

#include "base/Format.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Channel> ChannelKeys[] = {{"position", Channel::Position},
                                                                {"rotation", Channel::Rotation},
                                                                {"scale", Channel::Scale},
                                                                {"active", Channel::Active},
                                                                {"alpha", Channel::Alpha}};

float ReadFraction(const ContentEntry& entry) {
    const std::optional<float> fraction = ParseNumber<float>(entry.Key);
    // The negated test also turns away NaN, for which both comparisons are false.
    if (!fraction || !(*fraction >= 0 && *fraction <= 1)) {
        entry.Value.Fail(Format("expected a time from 0 to 1, not '{0}'", entry.Key));
    }
    return *fraction;
}

Vec3 ReadKey(const ContentNode& node, Channel channel) {
    if (channel == Channel::Active) return Vec3(node.AsBool());
    return channel == Channel::Alpha ? Vec3(node.AsFloat()) : node.AsVec3();
}

std::vector<Keyframe> ReadKeys(const ContentNode& node, Channel channel, bool loops) {
    std::vector<Keyframe> keys;
    const bool isVector = channel != Channel::Active && channel != Channel::Alpha;
    if (node.IsMap()) {
        for (const ContentEntry& key : node.Entries()) keys.push_back({ReadFraction(key), ReadKey(key.Value, channel)});
        std::ranges::stable_sort(keys, {}, &Keyframe::At);
    } else if (node.IsScalar() || (isVector && std::ranges::all_of(node.Items(), &ContentNode::IsScalar))) {
        // One value for the whole clip. A list of plain numbers is a single vector here, but for
        // alpha it is a list of keys.
        keys.push_back({0, ReadKey(node, channel)});
    } else {
        // Four keys stand at 0, 0.25, 0.5 and 0.75 in a looping clip, which leaves the last
        // quarter for the way back to the first, and at 0, 1/3, 2/3 and 1 otherwise. The lower
        // bound of 1 avoids dividing by zero for a single key.
        const float gaps = std::max(1.f, static_cast<float>(node.Items().size()) - (loops ? 0 : 1));
        for (const ContentNode& key : node.Items()) keys.push_back({keys.size() / gaps, ReadKey(key, channel)});
    }
    if (keys.empty()) node.FailExpecting("at least one key");
    return keys;
}

void ReadTracks(Clip& clip, const ContentEntry& target, TextMap<int>& pathIds) {
    target.Value.AllowKeys({"position", "rotation", "scale", "active", "alpha", "ease"});
    // Naming a target drops all its tracks inherited through 'like', also for channels that are
    // not given anew.
    std::erase_if(clip.Tracks, [&](const Track& track) { return track.Path == target.Key; });
    const int pathId = pathIds.try_emplace(target.Key, static_cast<int>(pathIds.size())).first->second;
    Ease curve = clip.Curve;
    if (target.Value["ease"]) ReadValue(curve, target.Value["ease"], {});
    for (const auto& [key, channel] : ChannelKeys) {
        const ContentNode& keys = target.Value[key];
        if (keys) clip.Tracks.push_back({target.Key, pathId, channel, curve, ReadKeys(keys, channel, clip.Loops)});
    }
}

Clip ReadClip(const ContentEntry& entry, const ClipSet& earlier, TextMap<int>& pathIds) {
    const ContentNode& node = entry.Value;
    node.AllowKeys({"like", "length", "loop", "ease", "tracks", "events"});
    Clip clip;
    if (const ContentNode& like = node["like"]) {
        const Clip* original = earlier.Find(like.Text());
        if (!original) like.FailExpecting("the name of an earlier clip");
        // Inherited tracks keep the curve and the key times they were read with, whatever loop and
        // ease say below. Inherited events stay too, and new ones are added to them.
        clip = *original;
    }
    clip.Name = entry.Key;
    if (node["length"]) clip.Length = node["length"].AsFloat();
    if (clip.Length <= 0) node.Fail("expected a length above 0");
    // Loop and ease come before the tracks, whose reading uses both.
    if (node["loop"]) clip.Loops = node["loop"].AsBool();
    if (node["ease"]) ReadValue(clip.Curve, node["ease"], {});
    for (const ContentEntry& target : node["tracks"].Entries()) ReadTracks(clip, target, pathIds);
    for (const ContentEntry& event : node["events"].Entries()) {
        clip.Events.push_back({ReadFraction(event), event.Value.Text()});
    }
    std::ranges::stable_sort(clip.Events, {}, &ClipEvent::At);
    return clip;
}

}  // namespace

Vec3 Track::ValueAt(float fraction, bool loops) const {
    const auto next = std::ranges::upper_bound(Keys, fraction, {}, &Keyframe::At);
    const bool isEarly = next == Keys.begin();
    const bool isLate = next == Keys.end();
    if (Keys.size() == 1 || (isEarly && !loops)) return Keys.front().Value;
    if (isLate && !loops) return Keys.back().Value;

    // In a loop the last key is repeated one play earlier and the first one play later. With keys
    // at 0.25 and 0.75, a fraction of 0.95 lies between 0.75 and 1.25, 0.4 of the way.
    const Keyframe from = isEarly ? Keyframe{Keys.back().At - 1, Keys.back().Value} : next[-1];
    const Keyframe to = isLate ? Keyframe{Keys.front().At + 1, Keys.front().Value} : *next;
    // Active switches without a blend. Looping keys at 0 and 1 meet at fraction 1, where the
    // division below would be by zero.
    if (Channel == Channel::Active || to.At <= from.At) return from.Value;
    return glm::mix(from.Value, to.Value, Eased(Curve, (fraction - from.At) / (to.At - from.At)));
}

ClipSet ClipSet::Read(const ContentNode& clips, TextMap<int>& pathIds) {
    ClipSet set;
    for (const ContentEntry& entry : clips.Entries()) set.Clips.push_back(ReadClip(entry, set, pathIds));
    return set;
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found == Clips.end() ? nullptr : &*found;
}

void ReadValue(const ClipSet*& value, const ContentNode& node, const ReadContext&) {
    value = &SystemOf<AnimationLibrary>().Clips(node);
}

}  // namespace engine
