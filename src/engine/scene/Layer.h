// Layers sort objects for the cameras: each object is on one, and a camera's mask has a bit for each that it sees.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

using LayerMask = uint32_t;

inline constexpr int DefaultLayer = 0;
inline constexpr int UILayer = 5;
inline constexpr LayerMask EveryLayer = ~LayerMask{0};

// "Default", "UI", or any other name, which gets a free number when it is first used.
int LayerNamed(std::string_view name);

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

}  // namespace engine
