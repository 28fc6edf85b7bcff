#include <gtest/gtest.h>

#include "platform/render/canvas/Fonts.h"

namespace platform {
namespace {

// The blank, in pixels at this size, between the shapes of two characters set side by side.
float Blank(Fonts& fonts, char32_t left, char32_t right) {
    constexpr float Size = 100;
    const Fonts::Shape first = fonts.Draw(left, Size, 0);
    const Fonts::Shape second = fonts.Draw(right, Size, 0);
    // Each picture has a clear margin of one pixel.
    const float firstEnds = static_cast<float>(first.Left + first.Picture.Width - 1);
    const float secondStarts = (fonts.Advance(left) + fonts.Kerning(left, right)) * Size + second.Left + 1;
    return secondStarts - firstEnds;
}

// The typeface gives its 4 and its 1 wider sides than its other figures, so that "154" read as "15 4" in the money
// counter. Figures now stand as close as two zeros, next to each other and next to a point.
TEST(Fonts, FiguresStandAsCloseAsTwoZeros) {
    Fonts fonts;
    const float zeros = Blank(fonts, U'0', U'0');
    for (const char32_t left : U"0123456789") {
        if (left == 0) continue;
        for (const char32_t right : U"0123456789.") {
            if (right == 0) continue;
            EXPECT_LE(Blank(fonts, left, right), zeros + 1.5f) << static_cast<char>(left) << static_cast<char>(right);
        }
    }
}

}  // namespace
}  // namespace platform
