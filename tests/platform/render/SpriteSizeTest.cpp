/*
 * Holds DeclaredSize, which takes an SVG's size from its text, against the size that SDL_image
 * decodes. One test walks the sprite folders, the other uses short handwritten roots, and
 * DecodedSize is the reference in both. Where the root gives no plain size, the answer must be
 * nullopt and not a guess.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/canvas/PictureCache.h"
#include "support/Paths.h"

namespace platform {
namespace {

Vec2 DecodedSize(const std::string& svg) {
    // SDL reads the bytes in place, so svg has to outlive the stream.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> decoded(IMG_LoadSVG_RW(stream.get()), SDL_FreeSurface);
    // A failed decode gives (0, 0), which does not equal nullopt, so a file that neither side can
    // read still fails the comparison.
    return decoded ? Vec2(decoded->w, decoded->h) : Vec2(0);
}

// The size is read off the file instead of drawing it; any other answer would lay the interface out differently.
TEST(SpriteSize, WrittenOnEveryShippedSvgIsTheSizeThatItDecodesAt) {
    int count = 0;
    for (const char* folder : {"content/sprites", "tests/drawing/content"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(support::SourcePath(folder))) {
            if (entry.path().extension() != ".svg") continue;
            const std::string file = entry.path().string();
            std::string text(static_cast<size_t>(entry.file_size()), '\0');
            std::ifstream(file, std::ios::binary).read(text.data(), static_cast<std::streamsize>(text.size()));
            EXPECT_EQ(DeclaredSize(text), DecodedSize(text)) << file;
            ++count;
        }
    }
    // Without this, folders that hold no SVG would pass with nothing compared.
    EXPECT_GT(count, 100);
}

TEST(SpriteSize, IsLeftToTheDecoderWhereTheRootDoesNotSayItPlainly) {
    // Fractions round up: 95.5 by 40.2 gives 96 by 41. The stroke-width cases catch a search that
    // takes any "width" for the root's own.
    const std::pair<const char*, std::optional<Vec2>> cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="40" viewBox="0 0 10 10">)", Vec2(96, 40)},
        {R"(<?xml version="1.0"?><svg height="40.2px" stroke-width="3" width="95.5">)", Vec2(96, 41)},
        {R"(<svg stroke-width="3" height="40">)", std::nullopt},
        {R"(<svg width="3cm" height="40">)", std::nullopt},
        {R"(<svg width="100%" height="40">)", std::nullopt},
        {R"(<svg width="0" height="40">)", std::nullopt},
        {R"(<svg viewBox="0 0 10 10">)", std::nullopt},
        {R"(<svg width="10" height="10"><svg width="20" height="20"></svg></svg>)", std::nullopt},
        {"a picture of something else", std::nullopt},
    };
    for (const auto& [svg, size] : cases) {
        EXPECT_EQ(DeclaredSize(svg), size) << svg;
        if (size) {
            EXPECT_EQ(DecodedSize(std::string(svg) + "</svg>"), *size) << svg;
        }
    }
}

}  // namespace
}  // namespace platform
