// Sprites and characters, each drawn into the atlas at about the size that it has on the screen.
#pragma once

#include <exception>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/canvas/Sprite.h"
#include "platform/Prelude.h"
#include "platform/render/MeshProgram.h"
#include "platform/render/canvas/Atlas.h"
#include "platform/render/canvas/ModelPainter.h"

namespace platform {

class Fonts;

struct SpriteShape {
    Vec2 Size{1};
    Insets Borders;
};

struct GlyphPicture {
    AtlasRegion Region;
    Rect Area;  // in pixels from the character's origin
};

class PictureCache {
public:
    PictureCache(ContentLibrary& content, ModelPainter& models, Fonts& fonts, DrawCounts& counts);

    // A sprite that can not be read is logged once, and then drawn as a plain colour.
    const SpriteShape& ShapeOf(const Sprite& sprite);
    // With at least `density` pixels for each of the sprite's units.
    const AtlasRegion& RegionOf(const Sprite& sprite, float density);

    // Size and outline are in pixels.
    const GlyphPicture& Glyph(char32_t code, float size, float outline);

    // A square that is clear within the circle that touches its sides.
    const AtlasRegion& RoundHole();

    // Whether the sprite was never asked for yet.
    bool IsNew(const Sprite& sprite) const;
    // Whether the atlas has the sprite's picture for that density already.
    bool Holds(const Sprite& sprite, float density);
    // Until `DrawNoted`, the sprites that are missing from the atlas are only noted, and plain regions, glyphs and
    // holes stand in for them and for everything else that is not yet there.
    void BeginNoting();
    // Draws the noted sprites side by side on all cores, and the portraits meanwhile; the regions that are asked for
    // next take them.
    void DrawNoted();

    // Draws a portrait into the atlas ahead of need, once, at its smallest size: the first portrait of a run costs
    // several frames, as the rasteriser prepares to draw them, and each one after it a few milliseconds. What it draws
    // is counted as warmed, not as the frame's.
    void Warm();

    // Starts afresh if the atlas has grown large. No region may be in use.
    void Trim();

    Atlas& Pages() { return m_Atlas; }

private:
    struct Opened {
        SpriteShape Shape;
        std::string Bytes;
    };

    struct Drawn {
        Pixels Picture;
        std::exception_ptr Fault;
    };

    using SpriteKey = std::tuple<const SpriteSource*, bool, float>;

    const Opened& Open(const SpriteSource& source);
    // The sprite at the density that it is drawn at for the one asked for.
    SpriteKey KeyOf(const Sprite& sprite, float density);
    Pixels Rasterise(const SpriteSource& source, float density);
    Pixels Portrait(const SpriteSource& source, float density);

    ContentLibrary& m_Content;
    ModelPainter& m_Models;
    Fonts& m_Fonts;
    DrawCounts& m_Counts;
    Atlas m_Atlas;
    std::unordered_map<const SpriteSource*, Opened> m_Opened;
    std::map<SpriteKey, AtlasRegion> m_Sprites;
    std::map<std::tuple<char32_t, float, float>, GlyphPicture> m_Glyphs;
    AtlasRegion m_RoundHole;
    bool m_IsNoting = false;
    std::vector<std::pair<const SpriteSource*, float>> m_Noted;
    std::map<std::pair<const SpriteSource*, float>, Drawn> m_Drawn;
    bool m_IsWarm = false;
    const AtlasRegion m_Nothing;
    const GlyphPicture m_NoGlyph;
};

// The size in pixels that an SVG gives its root, which the decoder draws it at unless asked for another; nothing if the
// size is in other units or missing, or a nested picture may change it.
std::optional<Vec2> DeclaredSize(std::string_view svg);

// The next of a few sizes in each doubling, so that what grows and shrinks is not drawn anew in every frame.
float StepAbove(float size, float stepsPerDoubling = 4);

}  // namespace platform
