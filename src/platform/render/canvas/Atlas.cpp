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
    AtlasRegion region;
    for (Page& page : m_Pages) {
        if (page.TryAdd(picture, region)) return region;
    }
    if (std::max(picture.Width, picture.Height) > LargestPicture) throw base::Error("A picture is too large to draw.");
    Page& page = m_Pages.emplace_back();
    page.TryAdd(Pixels(1, 1, Pixel(255)), region);
    page.TryAdd(picture, region);
    return region;
}

bool Atlas::Page::TryAdd(const Pixels& picture, AtlasRegion& region) {
    const int width = picture.Width + 2;
    const int height = (picture.Height + 2 + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::find_if(Shelves.begin(), Shelves.end(), [&](const Shelf& candidate) {
        return candidate.Height >= height && candidate.Height <= height * 3 / 2 && candidate.Used + width <= PageSize;
    });
    if (shelf == Shelves.end()) {
        const int y = Shelves.empty() ? 0 : Shelves.back().Y + Shelves.back().Height;
        if (y + height > PageSize || width > PageSize) return false;
        shelf = Shelves.insert(shelf, {y, height, 0});
    }

    const Pixels padded = Padded(picture);
    Image.Update({shelf->Used, shelf->Y, padded.Width, padded.Height}, padded.Data.data());
    const Vec2 bottomLeft(shelf->Used + 1, shelf->Y + 1 + picture.Height);
    const Vec2 topRight = bottomLeft + Vec2(picture.Width, -picture.Height);
    region = {&Image, {bottomLeft / Vec2(PageSize), topRight / Vec2(PageSize)}};
    shelf->Used += width;
    return true;
}

}  // namespace platform
