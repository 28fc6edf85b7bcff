// Keyframed motion for the objects of a model, as read from content. See docs/animation.md.
#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/Math.h"
#include "engine/animation/Easing.h"

namespace engine {

struct ReadContext;

enum class Channel { Position, Rotation, Scale, Active, Alpha };

struct Keyframe {
    float At;  // a fraction of the clip's length
    Vec3 Value;
};

struct Track {
    std::string Path;
    int PathId = 0;  // the same for equal paths in every clip
    engine::Channel Channel{};
    Ease Curve{};
    std::vector<Keyframe> Keys;

    Vec3 ValueAt(float fraction, bool loops) const;
};

struct ClipEvent {
    float At;
    std::string Argument;
};

struct Clip {
    std::string Name;
    float Length = 0;
    bool Loops = false;
    Ease Curve = Ease::InOutSine;
    std::vector<Track> Tracks;
    std::vector<ClipEvent> Events;
};

// The clips of one file, in its order.
struct ClipSet {
    std::vector<Clip> Clips;

    // `pathIds` numbers the track paths, and grows by those that are new.
    static ClipSet Read(const ContentNode& clips, TextMap<int>& pathIds);
    const Clip* Find(std::string_view name) const;
};

// From the path of a clip file.
void ReadValue(const ClipSet*& value, const ContentNode& node, const ReadContext&);

}  // namespace engine
