// How wide the characters of the game's typeface are. The platform installs the real font's; without one, text is laid
// out with estimates.
#pragma once

namespace engine {

// All distances are fractions of the font size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
};

}  // namespace engine
