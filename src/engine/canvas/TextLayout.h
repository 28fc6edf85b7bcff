// Turns UTF-8 text into placed characters: reads rich-text tags, wraps, shrinks to fit and aligns.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Rect.h"

namespace engine {

class FontMetrics;

// The settings of a label that decide where its characters go.
struct TextStyle {
    float Size = 28;
    float MinSize = 14;
    bool Wrap = true;
    bool Shrink = true;
    bool RichText = false;
    HorizontalAlignment Align = HorizontalAlignment::Center;
    VerticalAlignment VerticalAlign = VerticalAlignment::Middle;
    float LineSpacing = 1;
    float CharacterSpacing = 0;
    // 0 sets no limit.
    int MaxLines = 0;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
    char32_t Code;
    // The left end of its base line.
    Vec2 Origin;
    float Size;
    // Set by a tag; otherwise the label's colour holds.
    std::optional<Color> Tint;
};

class TextLayout {
public:
    // Without `metrics` the widths are estimates.
    void Arrange(std::string_view text, const TextStyle& style, const Rect& box, FontMetrics* metrics);

    // The characters that leave ink.
    const std::vector<PlacedCharacter>& Characters() const { return m_Placed; }
    // The extent of the lines as they were placed.
    Vec2 RenderedSize() const { return m_RenderedSize; }
    // The width that the text takes at full size when it is not wrapped.
    float PreferredWidth() const { return m_PreferredWidth; }
    // The font size after shrinking.
    float FittedSize() const { return m_FittedSize; }
    int LineCount() const { return static_cast<int>(m_Lines.size()); }

private:
    struct Character {
        char32_t Code;
        float Size;
        std::optional<Color> Tint;
        float Advance = 0;
    };

    struct Line {
        size_t Begin;
        size_t End;
        float Width;
        float Size;
    };

    void Read(std::string_view text, const TextStyle& style);
    void Measure(const TextStyle& style, FontMetrics* metrics);
    // Returns false when a word had to be cut.
    bool BreakLines(float width, const TextStyle& style);
    void AddLine(size_t begin, size_t end, const TextStyle& style);
    Vec2 Extent(const TextStyle& style) const;
    void Place(const TextStyle& style, const Rect& box, float scale);

    std::vector<Character> m_Characters;
    std::vector<Line> m_Lines;
    std::vector<PlacedCharacter> m_Placed;
    Vec2 m_RenderedSize;
    float m_PreferredWidth = 0;
    float m_FittedSize = 0;
};

}  // namespace engine
