/*
 * Finds room for pictures on shelves within large pages, and returns where each will lie. Add
 * tries the existing pages in order, then turns the spare into a new one; Put queues a padded
 * copy, which reaches the texture in Upload. Regions hold pointers to page textures, which stay
 * valid because a deque does not move its elements when it grows at the end.
 */
#include "platform/render/canvas/Atlas.h"

#include "base/Error.h"

namespace platform {
namespace {

using engine::Vec2;

// Shelves come in few heights, so that pictures of similar size share one.
constexpr int ShelfStep = 8;

// Repeats the edge once, so that filtering never reaches a neighbour.
Pixels Padded(const Pixels& picture) {
    Pixels padded(picture.Width + 2, picture.Height + 2);
    for (int y = 0; y < padded.Height; ++y) {
        // The clamp makes the first and last rows of the padded copy repeat the picture's own edge
        // rows.
        const Pixel* const from = &picture.At(0, std::clamp(y - 1, 0, picture.Height - 1));
        Pixel* const to = &padded.At(0, y);
        to[0] = from[0];
        std::copy(from, from + picture.Width, to + 1);
        to[padded.Width - 1] = from[picture.Width - 1];
    }
    return padded;
}

}  // namespace

AtlasRegion Atlas::Add(const Pixels& picture) {
    if (picture.Data.empty()) return {};
    for (Page& page : m_Pages) {
        if (const std::optional<Viewport> area = page.Place(picture)) return Put(page, *area, picture);
    }
    // The largest picture, 2032 high, takes 2034 with padding and a shelf of 2040. Below the white
    // pixel's shelf of 8 that fills the 2048 exactly, so the unchecked Place below succeeds.
    if (std::max(picture.Width, picture.Height) > LargestPicture) throw base::Error("A picture is too large to draw.");
    MakeSpare();
    Page& page = m_Pages.emplace_back(std::move(*m_Spare));
    m_Spare.reset();
    // This must go in first: padded to 3 by 3 in the corner, its middle texel has its centre at
    // 1.5, where WhiteUv points.
    const Pixels white(1, 1, Pixel(255));
    Put(page, *page.Place(white), white);
    return Put(page, *page.Place(picture), picture);
}

bool Atlas::IsFillingUp() const {
    if (m_Pages.empty()) return true;
    const std::vector<Shelf>& shelves = m_Pages.back().Shelves;
    return !shelves.empty() && shelves.back().Y + shelves.back().Height >= PageSize / 2;
}

void Atlas::MakeSpare() {
    if (!m_Spare) m_Spare.emplace();
}

void Atlas::Upload() {
    for (const Waiting& waiting : m_Waiting) waiting.Page->Update(waiting.Area, waiting.Padded.Data.data());
    m_Waiting.clear();
}

AtlasRegion Atlas::Put(Page& page, Viewport area, const Pixels& picture) {
    m_Waiting.push_back({&page.Image, area, Padded(picture)});
    // Picture rows run downward from the top, so the bottom edge has the larger Y. The 1 skips the
    // padding.
    const Vec2 bottomLeft(area.X + 1, area.Y + 1 + picture.Height);
    const Vec2 topRight = bottomLeft + Vec2(picture.Width, -picture.Height);
    return {&page.Image, {bottomLeft / Vec2(PageSize), topRight / Vec2(PageSize)}};
}

std::optional<Viewport> Atlas::Page::Place(const Pixels& picture) {
    const int width = picture.Width + 2;
    // A picture 20 high needs 22, rounded up to 24, and may join a shelf of 24 to 36. The upper
    // limit keeps low pictures from wasting tall shelves.
    const int height = (picture.Height + 2 + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::find_if(Shelves.begin(), Shelves.end(), [&](const Shelf& candidate) {
        return candidate.Height >= height && candidate.Height <= height * 3 / 2 && candidate.Used + width <= PageSize;
    });
    if (shelf == Shelves.end()) {
        const int y = Shelves.empty() ? 0 : Shelves.back().Y + Shelves.back().Height;
        if (y + height > PageSize || width > PageSize) return {};
        // Inserted at the end, so the last shelf is the lowest one, which the next Y and
        // IsFillingUp rely on.
        shelf = Shelves.insert(shelf, {y, height, 0});
    }
    const Viewport area{shelf->Used, shelf->Y, width, picture.Height + 2};
    shelf->Used += width;
    return area;
}

}  // namespace platform
