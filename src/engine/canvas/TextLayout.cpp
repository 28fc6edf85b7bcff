/*
 * Arranges UTF-8 text in a box in passes over shared member vectors, in a fixed order. Read
 * decodes the text and its tags into m_Characters, Measure fills in their advances, BreakLines
 * cuts them into m_Lines, and Place turns those lines into m_Placed. BreakLines may run several
 * times, since Arrange can retry with a smaller font. Widths are kept at full size until Place
 * applies the scale. Lines refer to characters by index, so m_Characters must not change once
 * lines exist.
 */
#include "engine/canvas/TextLayout.h"

#include <charconv>

#include "engine/canvas/FontMetrics.h"

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float LineHeight = 1.2f;
// Capitals and digits are 0.7 of the size high, and should sit in the middle of their line.
constexpr float BaselineBelowTop = 0.85f;
constexpr float EstimatedAdvance = 0.56f;
// Rounding must not wrap a text whose box was made exactly as wide as it.
constexpr float FitTolerance = 0.01f;

// Removes the first character from `text`. A malformed sequence costs one byte.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following) return Replacement;
    // The mask drops the length bits of the lead byte. For C3 A9, following is 1, so 0xC3 & 0x1F
    // leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    return code;
}

// Holds a number to its unit, as in "+3 XP": it is laid out as a space where no line may break.
constexpr char32_t NoBreakSpace = 0xA0;

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // The space stands here so that a run of spaces stays with the word before it, and the break
    // comes after the last of them.
    constexpr std::u32string_view NeverFirst = U" ，。、！？：；）》」』”…,.!?:;)%";
    constexpr std::u32string_view NeverLast = U"（《「『“(";
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    return before == U' ' || IsIdeographic(before) || IsIdeographic(after);
}

std::optional<Color> ReadColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Without an alpha pair the colour is opaque: #FF8000 becomes 0xFF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

// The look that the tags read so far give to the next character.
struct Markup {
    float BaseSize;
    float Size = BaseSize;
    std::optional<Color> Tint;

    // Returns false for anything but a known tag, which is then shown as it stands.
    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? std::string_view() : tag.substr(equals + 1);
        if (name == "color") {
            const std::optional<Color> color = ReadColor(value);
            if (color) Tint = color;
            return color.has_value();
        }
        if (name == "size") return std::from_chars(value.begin(), value.end(), Size).ec == std::errc();
        if (name == "/color") Tint.reset();
        // Closing tags do not nest: this returns to the label's size, not to that of an enclosing
        // tag.
        if (name == "/size") Size = BaseSize;
        // The typeface is bold already.
        return name == "/color" || name == "/size" || name == "b" || name == "/b";
    }
};

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, const Rect& box, FontMetrics* metrics) {
    Read(text, style);
    Measure(style, metrics);
    BreakLines(Unlimited, style);
    m_PreferredWidth = Extent(style).x;

    // Lines are broken at full size; a smaller font is the same as a larger box.
    float scale = 1;
    // A size of 0 skips the loop, which would divide by it, and keeps the lines of the unlimited
    // pass.
    for (m_FittedSize = style.Size; style.Size > 0; m_FittedSize = std::max(m_FittedSize - 1, style.MinSize)) {
        scale = m_FittedSize / style.Size;
        // At size 14 of 28 the scale is 0.5, so a box 100 wide has room for 200 units of full-size
        // text.
        const Vec2 room = box.Size() / scale + FitTolerance;
        const bool wordsAreWhole = BreakLines(style.Wrap ? room.x : Unlimited, style);
        const Vec2 extent = Extent(style);
        const bool fits = wordsAreWhole && extent.x <= room.x && extent.y <= room.y &&
                          (style.MaxLines <= 0 || LineCount() <= style.MaxLines);
        // If nothing fits, the lines of the last try stay. The floor of 1 ends the loop even when
        // MinSize is 0 or less.
        if (fits || !style.Shrink || m_FittedSize <= std::max(style.MinSize, 1.0f)) break;
    }
    // Cut before Place, so that the rendered size and the vertical alignment count the lines that
    // remain.
    if (style.MaxLines > 0 && LineCount() > style.MaxLines) m_Lines.resize(style.MaxLines);
    Place(style, box, scale);
}

void TextLayout::Read(std::string_view text, const TextStyle& style) {
    m_Characters.clear();
    Markup markup{style.Size};
    while (!text.empty()) {
        const size_t tagEnd = style.RichText && text.front() == '<' ? text.find('>') : text.npos;
        if (tagEnd != text.npos) {
            const std::string_view tag = text.substr(1, tagEnd - 1);
            if (tag == "br") m_Characters.push_back({U'\n', markup.Size});
            if (tag == "br" || markup.Apply(tag)) {
                text.remove_prefix(tagEnd + 1);
                continue;
            }
        }
        const char32_t code = TakeCharacter(text);
        if (code != U'\r') m_Characters.push_back({code == U'\t' ? U' ' : code, markup.Size, markup.Tint});
    }
}

void TextLayout::Measure(const TextStyle& style, FontMetrics* metrics) {
    for (size_t i = 0; i < m_Characters.size(); ++i) {
        Character& character = m_Characters[i];
        const char32_t code = character.Code == NoBreakSpace ? U' ' : character.Code;
        float advance = IsIdeographic(code) ? 1 : EstimatedAdvance;
        if (metrics) {
            advance = metrics->Advance(code);
            // The kerning of a pair goes into the advance of its left character, so Place can move
            // the pen by Advance alone.
            if (i + 1 < m_Characters.size()) advance += metrics->Kerning(code, m_Characters[i + 1].Code);
        }
        character.Advance = advance * character.Size + style.CharacterSpacing;
    }
}

bool TextLayout::BreakLines(float width, const TextStyle& style) {
    m_Lines.clear();
    bool wordsAreWhole = true;
    size_t begin = 0;
    size_t lastBreak = 0;
    float used = 0;
    // Spaces may run past the width, as AddLine trims them. A line takes at least one character
    // however narrow the box, so the loop moves on.
    for (size_t i = 0; i < m_Characters.size();) {
        const char32_t code = m_Characters[i].Code;
        if (i > begin && MayBreakBetween(m_Characters[i - 1].Code, code)) lastBreak = i;
        used += m_Characters[i].Advance;
        if (code == U'\n') {
            // The line break itself belongs to no line. Text that ends in one gets no empty line
            // after it, as begin then equals the size.
            AddLine(begin, i++, style);
        } else if (used > width && code != U' ' && i > begin) {
            // Goes back to the last break, and the characters after it are read again for the next
            // line. With advances of 10 and a width of 35, "aa bb" overflows at the first b,
            // breaks at index 3 and leaves "bb" for the second line.
            if (lastBreak > begin) {
                i = lastBreak;
            } else {
                wordsAreWhole = false;
            }
            AddLine(begin, i, style);
        } else {
            ++i;
            continue;
        }
        begin = i;
        used = 0;
    }
    if (begin < m_Characters.size()) AddLine(begin, m_Characters.size(), style);
    return wordsAreWhole;
}

void TextLayout::AddLine(size_t begin, size_t end, const TextStyle& style) {
    while (end > begin && m_Characters[end - 1].Code == U' ') --end;
    // A blank line has no characters to take a height from, so it gets the label's size.
    Line line{begin, end, 0, begin == end ? style.Size : 0};
    for (size_t i = begin; i < end; ++i) {
        line.Width += m_Characters[i].Advance;
        line.Size = std::max(line.Size, m_Characters[i].Size);
    }
    m_Lines.push_back(line);
}

Vec2 TextLayout::Extent(const TextStyle& style) const {
    Vec2 extent(0);
    for (const Line& line : m_Lines) {
        extent.x = std::max(extent.x, line.Width);
        // The first line has no gap above it: two lines of size 28 with a line spacing of 1 take
        // 28 + 28 * 1.2 = 61.6.
        extent.y += &line == &m_Lines.front() ? line.Size : line.Size * LineHeight * style.LineSpacing;
    }
    return extent;
}

void TextLayout::Place(const TextStyle& style, const Rect& box, float scale) {
    m_Placed.clear();
    m_RenderedSize = Extent(style) * scale;
    // y grows upwards. This starts at the top edge of the text block, and the loop lowers it line
    // by line with steps that must match those in Extent.
    float bottom = box.Min.y + (box.Height() - m_RenderedSize.y) * Fraction(style.VerticalAlign) + m_RenderedSize.y;
    for (const Line& line : m_Lines) {
        const float size = line.Size * scale;
        bottom -= &line == &m_Lines.front() ? size : size * LineHeight * style.LineSpacing;
        Vec2 pen(box.Min.x + (box.Width() - line.Width * scale) * Fraction(style.Align),
                 bottom + size * (1 - BaselineBelowTop));
        for (size_t i = line.Begin; i < line.End; ++i) {
            const Character& character = m_Characters[i];
            if (character.Code > U' ' && character.Code != NoBreakSpace)
                m_Placed.push_back({character.Code, pen, character.Size * scale, character.Tint});
            pen.x += character.Advance * scale;
        }
    }
}

}  // namespace engine
