/*
 * Finds installed fonts through fontconfig and uses FreeType to measure and rasterise their
 * characters. The constructor opens one face per typeface; Find picks the first face that has a
 * character and remembers its measures. Those are kept as fractions of the font size, so one entry
 * serves every size, while Draw makes a new picture at each call. Measuring and drawing both load
 * into the glyph slot of a shared face, so a slot's content lasts only until the next load.
 */
#include "platform/render/canvas/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <algorithm>

#include "base/Format.h"

namespace platform {
namespace {

// In order of preference for each character. A family that is missing gives the system's nearest.
constexpr const char* Typefaces[] = {"Quicksand:bold", "WenQuanYi Micro Hei:lang=zh-cn"};
// Brings a face that has no bold cut near the weight of the others; a fraction of the size.
constexpr float AddedWeight = 0.03f;

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos Fixed(float pixels) {
    return std::lround(pixels * 64);
}

void Check(FT_Error error, const char* action) {
    if (error) throw base::Error(base::Format("Could not {0} (FreeType error {1}).", action, error));
}

// FreeType's operations on a glyph replace it, so it is held by a pointer that they can overwrite.
struct OwnedGlyph {
    FT_Glyph Handle = nullptr;
    ~OwnedGlyph() { FT_Done_Glyph(Handle); }
};

// Adds a glyph's coverage to the picture.
void Stamp(const FT_BitmapGlyphRec& glyph, Fonts::Shape& shape) {
    // Both offsets lead from the picture's top left corner to the glyph's. Heights count upward
    // and rows downward, hence the swapped order for the top.
    const int left = glyph.left - shape.Left;
    const int top = shape.Top - glyph.top;
    // The bounds here and in the loops clip the glyph to the picture, should it reach beyond an
    // edge.
    const int endX = std::min(static_cast<int>(glyph.bitmap.width), shape.Picture.Width - left);
    const int endY = std::min(static_cast<int>(glyph.bitmap.rows), shape.Picture.Height - top);
    for (int y = std::max(0, -top); y < endY; ++y) {
        for (int x = std::max(0, -left); x < endX; ++x) {
            Pixel& pixel = shape.Picture.At(left + x, top + y);
            // Overlapping coverage adds up and stops at full: 200 and 100 give 255.
            pixel = Pixel(std::min(255, pixel.a + glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]));
        }
    }
}

std::optional<Fonts::File> NearestIn(FcConfig& installed, const char* typeface) {
    const std::shared_ptr<FcPattern> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(typeface)), FcPatternDestroy);
    // Fontconfig wants both substitutions applied to a pattern before it is matched.
    FcConfigSubstitute(&installed, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const std::shared_ptr<FcPattern> match(FcFontMatch(&installed, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The path belongs to the matched pattern, so it is copied into the result before the pattern
    // is released. The index stays 0 if the pattern names none.
    return Fonts::File{reinterpret_cast<const char*>(file), index};
}

const FT_BitmapGlyphRec& Rasterize(OwnedGlyph& glyph) {
    // With `true` FreeType frees the old glyph and puts the bitmap in its place, so the handle
    // still owns exactly one glyph. The returned reference lasts as long as `glyph`.
    Check(FT_Glyph_To_Bitmap(&glyph.Handle, FT_RENDER_MODE_NORMAL, nullptr, true), "draw a character");
    return *reinterpret_cast<FT_BitmapGlyph>(glyph.Handle);
}

}  // namespace

Fonts::Fonts() {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "start the font library");
    m_Library.reset(library, FT_Done_FreeType);

    const std::shared_ptr<FcConfig> installed(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    for (const char* typeface : Typefaces) {
        const std::optional<File> file = NearestIn(*installed, typeface);
        if (!file) throw base::Error("No font is installed. The game wants fonts-quicksand and fonts-wqy-microhei.");
        FT_Face face = nullptr;
        Check(FT_New_Face(library, file->Path.c_str(), file->Index, &face), "open a font");
        // The faces are declared after the library, so they are destroyed before it. The other
        // order would release faces that the library had already freed.
        m_Faces.emplace_back(face, FT_Done_Face);
    }
}

std::optional<Fonts::File> Fonts::Nearest(const char* typeface) {
    const std::shared_ptr<FcConfig> installed(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    return NearestIn(*installed, typeface);
}

float Fonts::Advance(char32_t character) {
    return Find(character).Advance;
}

// The result is a fraction of the font size, like the advance: -50 units in a face of 1000 per em
// give -0.05.
float Fonts::Kerning(char32_t left, char32_t right) {
    // This reference outlives the second lookup, because an unordered_map keeps its elements in
    // place even when it grows.
    const Glyph& first = Find(left);
    const Glyph& second = Find(right);
    FT_Vector kerning{};
    // Glyph indices have meaning within their own face, so a pair from two faces gets no kerning
    // and no closing up of figures.
    if (first.Face != second.Face) return 0;
    FT_Get_Kerning(first.Face, first.Index, second.Index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / first.Face->units_per_EM + DigitsClosedUp(left, right);
}

float Fonts::DigitsClosedUp(char32_t left, char32_t right) {
    // The typeface kerns letters, not figures, and gives some of its figures (the 4, the 1) wider sides than the
    // rest: "154" then reads as "15 4". A figure's side toward its neighbour is kept to the width of the 0's.
    const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    if (left == U' ' || right == U' ' || (!isDigit(left) && !isDigit(right))) return 0;
    const Glyph& zero = Find(U'0');
    // The narrower side of the 0 is the measure. If it is 0.05 and a 4 has 0.08 on its left, "54"
    // closes up by 0.03 for the 4, and by more if the 5's right side is also wider. A letter's own
    // side is left alone.
    const float side = std::min(zero.LeftSide, zero.RightSide);
    float closer = 0;
    if (isDigit(left)) closer += std::max(0.f, Find(left).RightSide - side);
    if (isDigit(right)) closer += std::max(0.f, Find(right).LeftSide - side);
    return -closer;
}

Fonts::Shape Fonts::Draw(char32_t character, float size, float outline) {
    // This has to precede the load below, as Find may load a glyph at another scale into the same
    // face.
    const Glyph& glyph = Find(character);
    FT_Face face = glyph.Face;
    // With no resolution given FreeType assumes 72 dots per inch, where a point is a pixel, so
    // `size` is in pixels.
    Check(FT_Set_Char_Size(face, 0, Fixed(size), 0, 0), "size a font");
    // Emboldening and stroking need an outline, so bitmaps embedded in the font are refused.
    Check(FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a character");
    // At a size of 100 the added weight is 3 pixels.
    if (!(face->style_flags & FT_STYLE_FLAG_BOLD))
        FT_Outline_Embolden(&face->glyph->outline, Fixed(size * AddedWeight));

    OwnedGlyph body;
    OwnedGlyph stroke;
    // Takes the outline out of the face's slot as a glyph of its own, which can be converted
    // independently.
    Check(FT_Get_Glyph(face->glyph, &body.Handle), "copy a character");
    if (outline > 0) {
        FT_Stroker stroker = nullptr;
        Check(FT_Stroker_New(m_Library.get(), &stroker), "outline a character");
        const std::shared_ptr<FT_StrokerRec_> owner(stroker, FT_Stroker_Done);
        FT_Stroker_Set(stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Stroking replaces the glyph it is given, and the body is still needed to fill the
        // middle.
        Check(FT_Glyph_Copy(body.Handle, &stroke.Handle), "copy a character");
        Check(FT_Glyph_Stroke(&stroke.Handle, stroker, true), "outline a character");
    }

    const FT_BitmapGlyphRec& inner = Rasterize(body);
    const FT_BitmapGlyphRec& outer = outline > 0 ? Rasterize(stroke) : inner;
    // One pixel is added on each side: a bitmap of 10 by 12 gives a picture of 12 by 14, whose
    // corner lies one pixel further left and up.
    Shape shape{Pixels(static_cast<int>(outer.bitmap.width) + 2, static_cast<int>(outer.bitmap.rows) + 2),
                outer.left - 1, outer.top + 1};
    // The stroke is a band along the contour and can be hollow inside. Stamping the body as well
    // closes it to a solid, enlarged shape.
    Stamp(inner, shape);
    if (outline > 0) Stamp(outer, shape);
    return shape;
}

const Fonts::Glyph& Fonts::Find(char32_t character) {
    if (const auto known = m_Glyphs.find(character); known != m_Glyphs.end()) return known->second;

    // If no face has the character, index 0 of the first face stays: the font's box for missing
    // characters.
    Glyph glyph{m_Faces.front().get(), 0};
    for (const auto& face : m_Faces) {
        if (const FT_UInt index = FT_Get_Char_Index(face.get(), character)) {
            glyph = {face.get(), index};
            break;
        }
    }
    // Unscaled loading gives font units, which the division by the em turns into fractions of the
    // size.
    Check(FT_Load_Glyph(glyph.Face, glyph.Index, FT_LOAD_NO_SCALE), "measure a character");
    const FT_Glyph_Metrics& measures = glyph.Face->glyph->metrics;
    const auto em = static_cast<float>(glyph.Face->units_per_EM);
    glyph.Advance = static_cast<float>(glyph.Face->glyph->advance.x) / em;
    glyph.LeftSide = static_cast<float>(measures.horiBearingX) / em;
    // What the advance leaves after the left blank and the shape: with 600, 50 and 500 units of a
    // 1000 em, 0.05.
    glyph.RightSide = static_cast<float>(measures.horiAdvance - measures.horiBearingX - measures.width) / em;
    return m_Glyphs.emplace(character, glyph).first->second;
}

}  // namespace platform
