// The game's typeface and its Chinese fallback, found among the system's fonts: their measures and their shapes.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/canvas/FontMetrics.h"
#include "platform/render/canvas/Pixels.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

class Fonts : public engine::FontMetrics {
public:
    struct Shape {
        // White, with a clear margin of one pixel.
        Pixels Picture;
        // From the character's origin to the picture's top left corner, y up.
        int Left = 0;
        int Top = 0;
    };

    // Throws when the system has no font at all.
    Fonts();

    float Advance(char32_t character) override;
    float Kerning(char32_t left, char32_t right) override;

    // The character at a size in pixels, grown on every side by `outline` pixels.
    Shape Draw(char32_t character, float size, float outline);

private:
    struct Glyph {
        FT_FaceRec_* Face;
        unsigned Index;
        float Advance;
    };

    const Glyph& Find(char32_t character);

    std::shared_ptr<FT_LibraryRec_> m_Library;
    std::vector<std::shared_ptr<FT_FaceRec_>> m_Faces;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

}  // namespace platform
