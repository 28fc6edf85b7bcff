// A picture in memory.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

namespace platform {

// Red, green and blue, each already multiplied by the alpha that follows them.
using Pixel = glm::u8vec4;

struct Pixels {
    int Width = 0;
    int Height = 0;
    // Row by row from the top.
    std::vector<Pixel> Data;

    Pixels() = default;
    Pixels(int width, int height, Pixel fill = Pixel(0))
        : Width(width), Height(height), Data(static_cast<size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return Data[static_cast<size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Data[static_cast<size_t>(y) * Width + x]; }
};

}  // namespace platform
