/*
 * Turns one image or text of a canvas into textured polygons for the batch. The constructor works
 * out how many pixels a local unit covers, and that density selects the pictures asked of the
 * cache. Paint drops what is out of view, then hands over to the image or text path, whose
 * outlines end in Emit, where the mask cuts them. MissesPicture predicts what PaintImage will ask
 * for, so the two must choose sprite and density alike.
 */
#include "platform/render/canvas/GraphicPainter.h"

#include <numbers>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace platform {
namespace {

constexpr float HoleCornerRadius = 24;
constexpr float LargestCharacter = 400;
// A form pops in from about this much of its size and overshoots a little; between these scales it is drawn from the
// pictures of its resting size, so that it is rasterised once and not again at each step of its animation.
constexpr float SmallestPop = 0.5f;
constexpr float LargestPop = 1.25f;

// How much the graphic is scaled against its canvas.
float ScaleOf(const Mat4& toCanvas) {
    // The longer of the two axes, so that uneven scaling picks the finer picture.
    return std::max(glm::length(Vec2(toCanvas[0])), glm::length(Vec2(toCanvas[1])));
}

// Calls `part` with each of the nine cells between two rectangles, and the same cell between two others.
template <class Part>
void ForEachSlice(const Rect& outer, const Rect& inner, const Rect& outerUv, const Rect& innerUv, Part part) {
    const auto cell = [](const Rect& out, const Rect& in, int x, int y) {
        const Vec2 lines[] = {out.Min, in.Min, in.Max, out.Max};
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    // Cells count from the lower left, row by row: 0, 2, 6 and 8 are corners, 4 is the middle and
    // the odd ones are edges. An empty cell is skipped without shifting the others' indices.
    for (int i = 0; i < 9; ++i) {
        const Rect area = cell(outer, inner, i % 3, i / 3);
        if (!area.IsEmpty()) part(Polygon(area, cell(outerUv, innerUv, i % 3, i / 3)), i);
    }
}
constexpr int MiddleSlice = 4;

// Angles run counterclockwise from the right, listed in the order of FillOrigin's values.
float AngleOf(FillOrigin origin) {
    constexpr float Degrees[] = {180, 0, 270, 90};
    return glm::radians(Degrees[static_cast<int>(origin)]);
}

}  // namespace

// Members are initialised in the order of their declaration, so m_ToClip and m_HalfViewport must
// be declared before m_Density, which reads them. The density is in pixels per local unit: a
// canvas 1920 wide on as many pixels gives 2 / 1920 * 960 = 1 at scale 1.
GraphicPainter::GraphicPainter(const CanvasItem& item, const Mat4& canvasToClip, const Viewport& viewport,
                               PictureCache& pictures, CanvasBatch& batch)
    : m_Item(item),
      m_Pictures(pictures),
      m_Batch(batch),
      m_Area(item.Element->Transform().LocalRect()),
      m_ToClip(canvasToClip * item.State.ToCanvas),
      m_HalfViewport(Vec2(viewport.Width, viewport.Height) / 2.f),
      m_Density(
          std::max(glm::length(Vec2(m_ToClip[0]) * m_HalfViewport), glm::length(Vec2(m_ToClip[1]) * m_HalfViewport)) /
          m_ToClip[3].w),
      m_IsOnScreenPlane(item.Root->Mode == CanvasMode::Camera) {
    const float scale = ScaleOf(item.State.ToCanvas);
    m_IsNearRest = m_IsOnScreenPlane && scale > SmallestPop && scale < LargestPop;
    // Dividing the scale out gives the density at rest: at 0.8 of its size a form has density 0.8,
    // and 0.8 / 0.8 asks for the pictures of density 1.
    m_PictureDensity = m_IsNearRest ? m_Density / scale : m_Density;
}

void GraphicPainter::Paint() {
    if (!IsInView()) return;
    if (m_Item.Element->GetRole() == CanvasElement::Role::Text) {
        PaintText(static_cast<const TextGraphic&>(*m_Item.Element));
    } else if (const auto& image = static_cast<const Image&>(*m_Item.Element); Shown(image.Color).a > 0) {
        PaintImage(image);
    }
}

bool GraphicPainter::IsInView() const {
    // Text may reach a little beyond its rectangle.
    constexpr float Overhang = 40;
    const Rect reach{m_Area.Min - Overhang, m_Area.Max + Overhang};
    // Written as a negation so that a density that is not a number is turned away too.
    if (!(m_Density > 0) || !std::isfinite(m_Density)) return false;
    if (m_Item.State.Clip && m_Item.State.Clip->Intersection(reach.Bounds(m_Item.State.ToCanvas)).IsEmpty())
        return false;
    // The bounds are not yet divided by w, so the screen reaches from -w to w, a square with sides
    // of 2w.
    return !reach.Bounds(m_ToClip).Intersection(Rect::Around(Vec2(0), Vec2(2 * m_ToClip[3].w))).IsEmpty();
}

Color GraphicPainter::Shown(const Color& colour) const {
    // The tint applies to the one element that the state names, while the alpha below fades
    // whatever is drawn in this state.
    const Color tinted = m_Item.State.Tinted == m_Item.Element ? colour * m_Item.State.Tint : colour;
    return tinted.WithAlpha(tinted.a * m_Item.State.Alpha);
}

void GraphicPainter::Emit(Polygon outline, const Texture* page, const Color& colour) {
    if (m_Item.State.Clip) {
        // Masks are upright in the canvas, and the outline may be turned.
        const Mat4& toCanvas = m_Item.State.ToCanvas;
        // The mask's corners are brought into local space by the inverse. The rows of `turn` serve
        // as normals: their product with a local offset is its extent along a canvas axis, so the
        // cuts stay upright in the canvas however the graphic is turned.
        const glm::mat2 turn(toCanvas), back = glm::inverse(turn), normals = glm::transpose(turn);
        const Vec2 min = back * (m_Item.State.Clip->Min - Vec2(toCanvas[3]));
        const Vec2 max = back * (m_Item.State.Clip->Max - Vec2(toCanvas[3]));
        for (const int axis : {0, 1}) {
            outline.Cut(min, normals[axis]);
            outline.Cut(max, -normals[axis]);
        }
    }
    m_Batch.Add(outline, page, colour, m_ToClip, !m_IsOnScreenPlane && m_Item.Root->DepthTest);
}

// Conditions and scales here mirror PaintImage and PaintSliced. If they drift apart, Note can skip
// a picture that Draw then has to make in the middle of the frame.
bool GraphicPainter::MissesPicture() const {
    if (m_Item.Element->GetRole() != CanvasElement::Role::Image) return false;
    const auto& image = static_cast<const Image&>(*m_Item.Element);
    if (!image.Sprite || image.Material == ImageMaterial::HoleMask || m_Area.IsEmpty()) return false;
    if (!(Shown(image.Color).a > 0) || !IsInView()) return false;
    const Sprite sprite = image.Material == ImageMaterial::Grey ? image.Sprite.Greyed() : image.Sprite;
    // Asked first, so that a new sprite is reported without its shape being looked up.
    if (m_Pictures.IsNew(sprite)) return true;
    const SpriteShape& shape = m_Pictures.ShapeOf(sprite);
    const Vec2 stretch = StretchOf(image, shape);
    const float scale = IsSliced(image, shape) ? BorderScaleOf(image, shape).y : std::max(stretch.x, stretch.y);
    return !m_Pictures.Holds(sprite, m_PictureDensity * scale);
}

bool GraphicPainter::IsSliced(const Image& image, const SpriteShape& shape) {
    // A filled image with borders is sliced too; EmitFilled then cuts each slice at the same
    // place.
    return image.Type != ImageDrawType::Simple && shape.Borders.Total() != Vec2(0);
}

Vec2 GraphicPainter::StretchOf(const Image& image, const SpriteShape& shape) const {
    const Vec2 stretch = m_Area.Size() / shape.Size;
    // With the aspect kept, a square sprite of 100 in an area of 200 by 100 is stretched by 1, not
    // by 2 and 1.
    return image.PreserveAspect ? Vec2(std::min(stretch.x, stretch.y)) : stretch;
}

Vec2 GraphicPainter::BorderScaleOf(const Image& image, const SpriteShape& shape) const {
    // Borders of 40 in a height of 20 get a scale of 0.5. An axis without borders divides by zero,
    // giving infinity, and so takes BorderScale.
    Vec2 scale = glm::min(m_Area.Size() / shape.Borders.Total(), image.BorderScale);
    // Lowering x to y keeps corners round when the height is short. y is not lowered to x, which
    // makes it the larger scale and the one that selects the picture.
    scale.x = std::min(scale.x, scale.y);
    return scale;
}

void GraphicPainter::PaintImage(const Image& image) {
    if (m_Area.IsEmpty()) return;
    if (image.Material == ImageMaterial::HoleMask) return PaintHole(image);
    if (!image.Sprite) return EmitFilled(image, Polygon(m_Area, {}), nullptr);

    const Sprite sprite = image.Material == ImageMaterial::Grey ? image.Sprite.Greyed() : image.Sprite;
    const SpriteShape& shape = m_Pictures.ShapeOf(sprite);
    if (IsSliced(image, shape)) return PaintSliced(image, sprite);

    const Vec2 stretch = StretchOf(image, shape);
    const AtlasRegion& region = m_Pictures.RegionOf(sprite, m_PictureDensity * std::max(stretch.x, stretch.y));
    EmitFilled(image, Polygon(Rect::Around(m_Area.Center(), shape.Size * stretch), region.Uv), region.Page);
}

void GraphicPainter::PaintSliced(const Image& image, const Sprite& sprite) {
    // Borders that do not fit shrink. A bar that is too low keeps round ends; one that is too short is squeezed.
    const SpriteShape& shape = m_Pictures.ShapeOf(sprite);
    const Vec2 scale = BorderScaleOf(image, shape);
    const AtlasRegion& region = m_Pictures.RegionOf(sprite, m_PictureDensity * scale.y);
    const Rect inner{m_Area.Min + shape.Borders.Lower() * scale, m_Area.Max - shape.Borders.Upper() * scale};
    // The same borders as fractions of the picture: 10 of 40 puts the inner line at 0.25, whatever
    // the scale on screen.
    const Rect innerUv{region.Uv.At(shape.Borders.Lower() / shape.Size),
                       region.Uv.At(1.f - shape.Borders.Upper() / shape.Size)};
    ForEachSlice(m_Area, inner, region.Uv, innerUv, [&](const Polygon& slice, int index) {
        if (index != MiddleSlice || image.FillCenter) EmitFilled(image, slice, region.Page);
    });
}

void GraphicPainter::PaintHole(const Image& image) {
    const Camera& camera = *m_Item.Viewer;
    const auto local = [&](Vec2 point) { return image.Transform().ScreenToLocal(point * camera.PixelSize(), camera); };
    const Rect hole{local(image.Hole().Min), local(image.Hole().Max)};
    const Color colour = Shown(image.Color);
    // Without an opening the whole area is covered.
    if (hole.IsEmpty()) return Emit(Polygon(m_Area, {}), nullptr, colour);

    const auto emitWithin = [&](Polygon outline, const Texture* page) {
        // The hole may reach past the element, and slices around it must not.
        outline.Cut(m_Area);
        Emit(outline, page, colour);
    };
    // Enlarged to contain the hole, so that the inner rectangle lies within the outer one as
    // ForEachSlice needs.
    const Rect around{glm::min(m_Area.Min, hole.Min), glm::max(m_Area.Max, hole.Max)};
    ForEachSlice(around, hole, {}, {}, [&](const Polygon& slice, int index) {
        if (index != MiddleSlice) emitWithin(slice, nullptr);
    });
    // Half the hole at most, so that opposite corners do not overlap: a hole 30 high gets a radius
    // of 15.
    const float radius = std::min({HoleCornerRadius, hole.Width() / 2, hole.Height() / 2});
    const AtlasRegion& corners = m_Pictures.RoundHole();
    // An inner rectangle of no size at the centre gives each corner cell one quarter of the round
    // picture.
    const Rect middleUv = Rect::Around(corners.Uv.Center(), Vec2(0));
    ForEachSlice(hole, {hole.Min + radius, hole.Max - radius}, corners.Uv, middleUv,
                 [&](const Polygon& slice, int index) {
                     // Even indices other than the middle are the corners; the rest of the hole
                     // stays open.
                     if (index != MiddleSlice && index % 2 == 0) emitWithin(slice, corners.Page);
                 });
}

void GraphicPainter::EmitFilled(const Image& image, const Polygon& outline, const Texture* page) {
    Color colour = Shown(image.Color);
    // The sprite was greyed by the caller; its tint has to lose its hue as well.
    if (image.Material == ImageMaterial::Grey) colour.r = colour.g = colour.b = (colour.r + colour.g + colour.b) / 3;
    const float amount = image.Type == ImageDrawType::Filled ? image.FillAmount : 1;
    if (amount >= 1) return Emit(outline, page, colour);
    if (!(amount > 0)) return;

    if (image.FillMethod != FillMethod::Radial) {
        const int axis = image.FillMethod == FillMethod::Vertical;
        const bool isReversed = image.FillOrigin == (axis ? FillOrigin::Top : FillOrigin::Right);
        Vec2 kept(0);
        kept[axis] = isReversed ? 1 : -1;
        Polygon part = outline;
        // The line is placed within the whole area, not the outline, so the slices of a bar end
        // together. An amount of 0.3 keeps what lies below 0.3, or from the far side what lies
        // above 0.7.
        part.Cut(m_Area.At(Vec2(isReversed ? 1 - amount : amount)), kept);
        return Emit(part, page, colour);
    }

    // In two halves, each of which is convex.
    const float half = amount * std::numbers::pi_v<float>;
    // The sweep is laid out counterclockwise, so a clockwise one starts at its far end. A quarter
    // clockwise from the top (90 degrees) has halves of 45 and runs from 0 to 90: the upper right.
    const float first = AngleOf(image.FillOrigin) - (image.FillClockwise ? 2 * half : 0);
    const auto leftOf = [](float angle) { return Vec2(-std::sin(angle), std::cos(angle)); };
    const Vec2 edges[] = {leftOf(first), leftOf(first + half), leftOf(first + 2 * half)};
    for (const int i : {0, 1}) {
        Polygon part = outline;
        // Keeps what is left of the half's first ray and right of its second. That describes a
        // wedge only up to 180 degrees, hence the two halves.
        part.Cut(m_Area.Center(), edges[i]);
        part.Cut(m_Area.Center(), -edges[i + 1]);
        Emit(part, page, colour);
    }
}

void GraphicPainter::PaintText(const TextGraphic& label) {
    if (Shown(label.Color).a <= 0) return;
    // Back to front: the shadow has the outline's shape and is moved down, then come the outline
    // and the letters themselves.
    if (label.Shadow > 0) PaintCharacters(label, label.Outline, label.Shadow);
    if (label.Outline > 0) PaintCharacters(label, label.Outline, 0);
    PaintCharacters(label, 0, 0);
}

void GraphicPainter::PaintCharacters(const TextGraphic& label, float outline, float drop) {
    // Text at rest on the screen is drawn pixel for pixel.
    constexpr float Tolerance = 1e-4f;
    const Mat4& toCanvas = m_Item.State.ToCanvas;
    const bool isAtRest = m_IsOnScreenPlane && std::abs(toCanvas[0].x - 1) + std::abs(toCanvas[1].y - 1) < Tolerance;
    const Vec2 originPixel = (Vec2(m_ToClip[3]) + 1.f) * m_HalfViewport;
    const bool isInk = outline > 0 || drop > 0;
    const TextLayout& layout = label.Layout();
    // Text that was shrunk to fit gets a thinner outline: 4 at size 40 becomes 3 at a fitted 30.
    outline *= layout.FittedSize() / label.Size;

    for (const PlacedCharacter& character : layout.Characters()) {
        const float wanted = std::clamp(character.Size * m_PictureDensity, 4.f, LargestCharacter);
        // Quarter-pixel steps, such as 17.3 to 17.25, let nearly equal sizes share a picture.
        const float size = m_IsNearRest ? std::round(wanted * 4) / 4 : StepAbove(wanted);
        // Picture pixels per local unit. At rest it is the screen's own density, so the small
        // rounding of the size does not stretch the picture; otherwise, and at the size limit, the
        // picture is scaled to the character's true size.
        const float density = isAtRest && wanted < LargestCharacter ? m_Density : size / character.Size;
        const GlyphPicture& glyph = m_Pictures.Glyph(character.Code, size, std::round(outline * density * 4) / 4);
        if (!glyph.Region.Page) continue;

        Vec2 origin = character.Origin - Vec2(0, drop);
        // Moves the origin to a whole pixel: with the graphic at 400.25 and a character 10 further
        // on at density 1, 410.25 rounds to 410, and the origin becomes 9.75.
        if (isAtRest) origin = (glm::round(originPixel + origin * density) - originPixel) / density;
        // A character's tint replaces the label's colour. The label's alpha is taken out here and
        // applied to either choice on the next line, so it counts once.
        Color colour = isInk ? label.OutlineColor : character.Tint.value_or(label.Color.WithAlpha(1));
        colour.a *= label.Color.a;
        Emit(Polygon({origin + glyph.Area.Min / density, origin + glyph.Area.Max / density}, glyph.Region.Uv),
             glyph.Region.Page, Shown(colour));
    }
}

}  // namespace platform
