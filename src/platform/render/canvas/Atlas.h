// Packs sprites and characters side by side into a few large textures, so that a whole screen is one or two draws.
#pragma once

#include <deque>
#include <vector>

#include "engine/canvas/Rect.h"
#include "platform/render/Gl.h"
#include "platform/render/canvas/Pixels.h"

namespace platform {

struct AtlasRegion {
    // Null for a plain colour.
    const Texture* Page = nullptr;
    // Texture coordinates of the picture's bottom left and top right.
    engine::Rect Uv;
};

class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int LargestPicture = PageSize - 16;
    // Every page is white here, so that plain colours need no draw of their own.
    static constexpr float WhiteUv = 1.5f / PageSize;

    AtlasRegion Add(const Pixels& picture);
    size_t PageCount() const { return m_Pages.size(); }
    // Ends the life of every region.
    void Clear() { m_Pages.clear(); }

private:
    struct Shelf {
        int Y;
        int Height;
        int Used;
    };

    struct Page {
        Texture Image{PageSize, PageSize};
        std::vector<Shelf> Shelves;

        bool TryAdd(const Pixels& picture, AtlasRegion& region);
    };

    std::deque<Page> m_Pages;
};

}  // namespace platform
