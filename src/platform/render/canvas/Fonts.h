// The game's typeface and its Chinese fallback, found among the system's fonts: their measures and their shapes.
#pragma once

#include <memory>
#include <optional>
#include <string>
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

    struct File {
        std::string Path;
        // Of the face in the file.
        int Index = 0;
    };

    // Throws when the system has no font at all.
    Fonts();

    // Of the system's fonts, the one that fits a pattern such as "Quicksand:bold" best; nothing if there is none.
    static std::optional<File> Nearest(const char* typeface);

    // False if no face has the character, which is then drawn as a box.
    bool Draws(char32_t character) { return Find(character).Index != 0; }

    float Advance(char32_t character) override;
    float Kerning(char32_t left, char32_t right) override;

    // The character at a size in pixels, grown on every side by `outline` pixels.
    Shape Draw(char32_t character, float size, float outline);

private:
    struct Glyph {
        FT_FaceRec_* Face;
        unsigned Index;
        float Advance = 0;
        // The blank between the character's edge and its shape, on either side.
        float LeftSide = 0;
        float RightSide = 0;
    };

    const Glyph& Find(char32_t character);
    float DigitsClosedUp(char32_t left, char32_t right);

    std::shared_ptr<FT_LibraryRec_> m_Library;
    std::vector<std::shared_ptr<FT_FaceRec_>> m_Faces;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

}  // namespace platform
