// Reads the shape of one part of a model.
#pragma once

#include <optional>

#include "engine/content/ContentNode.h"
#include "engine/model/Surface.h"

namespace engine {

// Nothing for a part that has no shape key. `segments` is 0 unless the part or its group sets it.
std::optional<Surface> ReadShape(const ContentNode& part, int segments);

// The squares of a `tiles` part that take its second colour.
Surface ReadOddTiles(const ContentNode& part);

// Fails on a key that no part has, and unless the part is exactly one thing.
void CheckPartKeys(const ContentNode& part);

inline float NumberOr(const ContentNode& node, float fallback) {
    return node ? node.AsFloat() : fallback;
}

}  // namespace engine
