// Packs sprites and characters side by side into a few large textures, so that a whole screen is one or two draws.
#pragma once

#include <deque>
#include <optional>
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

    // The region may be drawn from once `Upload` was called.
    AtlasRegion Add(const Pixels& picture);
    // Copies the pictures added since the last call into their pages, all together: a software rasteriser finishes
    // every draw that reads a page before that page can change, and pictures copied one by one between draws made
    // it do so for each of them, several milliseconds at a time.
    void Upload();
    size_t PageCount() const { return m_Pages.size(); }
    // Ends the life of every region. A spare page stays.
    void Clear() {
        m_Pages.clear();
        m_Waiting.clear();
    }

    // Whether the last page is half full or more, or there is none.
    bool IsFillingUp() const;
    // Makes the page that the next picture without room will go to, unless there is one: a software rasteriser takes
    // some 7 ms to make a page, which had better not fall in the frame that opens a form.
    void MakeSpare();

private:
    struct Shelf {
        int Y;
        int Height;
        int Used;
    };

    struct Page {
        Texture Image{PageSize, PageSize};
        std::vector<Shelf> Shelves;

        // Where the picture goes, with its padding; nothing if it does not fit.
        std::optional<Viewport> Place(const Pixels& picture);
    };

    struct Waiting {
        const Texture* Page;
        Viewport Area;
        Pixels Padded;
    };

    AtlasRegion Put(Page& page, Viewport area, const Pixels& picture);

    std::deque<Page> m_Pages;
    std::optional<Page> m_Spare;
    std::vector<Waiting> m_Waiting;
};

}  // namespace platform
