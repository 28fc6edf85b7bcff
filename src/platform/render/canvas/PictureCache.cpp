/*
 * Turns sprites, characters and the round hole into pixels and remembers where in the atlas they
 * went. A sprite request passes through `Open`, which reads and measures the source once, then
 * `KeyOf`, which rounds the density, then `Rasterise` and the atlas. Between `BeginNoting` and
 * `DrawNoted` a missing sprite is merely recorded; `DrawNoted` draws the records on several
 * threads into `m_Drawn`, where `Rasterise` finds them when the region is asked for again. `Trim`
 * drops the regions but keeps what `Open` read.
 */
#include "platform/render/canvas/PictureCache.h"

#include <SDL_image.h>

#include <atomic>
#include <thread>

#include "base/Console.h"
#include "base/Format.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"
#include "platform/render/canvas/Fonts.h"

namespace platform {
namespace {

constexpr size_t MostPages = 4;
// Limits in pixels for the longer side of a picture; `KeyOf` turns them into densities.
constexpr float SmallestSprite = 16;
constexpr float SmallestPortrait = 128;
constexpr float LargestSprite = 1536;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// An SVG comes out at `size`, unless that is zero; any other picture at its own.
Pixels Decode(const SpriteSource& source, const std::string& bytes, glm::ivec2 size) {
    // The stream reads straight from `bytes`, which must outlive it. The zero given to
    // `IMG_Load_RW` leaves closing it to this pointer.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const bool isVector = source.File.ends_with(".svg");
    const Surface loaded(isVector ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : IMG_Load_RW(stream.get(), 0),
                         SDL_FreeSurface);
    // An SVG comes out in the right order already.
    const bool isRgba = loaded && loaded->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(
        loaded && !isRgba ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
        SDL_FreeSurface);
    const SDL_Surface* const rgba = isRgba ? loaded.get() : converted.get();
    if (!rgba) throw ContentError(Format("{0}: expected a picture ({1})", source.File, SDL_GetError()));
    Pixels picture(rgba->w, rgba->h);
    for (int y = 0; y < picture.Height; ++y) {
        // Rows are `pitch` bytes apart, which can be more than the width times four.
        const auto* const row =
            reinterpret_cast<const Pixel*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        // Multiplies the colour by alpha in ints, since the product would overflow a byte: 200 at
        // alpha 128 becomes 25600 / 255 = 100.
        std::transform(row, row + picture.Width, &picture.At(0, y),
                       [](Pixel pixel) { return Pixel(glm::ivec3(pixel) * static_cast<int>(pixel.a) / 255, pixel.a); });
    }
    return picture;
}

// Touches nothing but its arguments, so that pictures can be drawn side by side.
Pixels DrawFile(const SpriteSource& source, const std::string& bytes, glm::ivec2 size) {
    // There are no bytes if `Open` failed, and the picture is then empty rather than a second
    // error.
    return bytes.empty() ? Pixels() : Decode(source, bytes, size);
}

// Rounds up, so that a part of a pixel gets a whole one: 10.2 units at density 2 take 21 pixels.
glm::ivec2 PixelSize(const SpriteShape& shape, float density) {
    return glm::ceil(shape.Size * density);
}

// A picture whose size is not written on it is drawn once to be measured.
Vec2 MeasuredSize(const SpriteSource& source, const std::string& bytes) {
    if (source.File.ends_with(".svg")) {
        if (const std::optional<Vec2> declared = DeclaredSize(bytes)) return *declared;
    }
    const Pixels picture = Decode(source, bytes, {});
    return Vec2(picture.Width, picture.Height);
}

// One number stands for all four sides, so `data-slice="12"` gives four insets of 12. Without the
// attribute the insets keep their defaults.
Insets BordersIn(std::string_view svg, const std::string& file) {
    constexpr std::string_view Attribute = "data-slice=\"";
    const size_t at = svg.find(Attribute);
    if (at == svg.npos) return {};
    svg.remove_prefix(at + Attribute.size());
    std::vector<float> sides;
    for (const std::string_view word : Split(svg.substr(0, svg.find('"')), ' '))
        sides.push_back(ParseNumber<float>(word).value_or(-1));
    if (sides.size() == 1) sides.resize(4, sides[0]);
    // The count is tested first, because the minimum of an empty list is undefined.
    if (sides.size() != 4 || std::ranges::min(sides) < 0)
        throw ContentError(file + ": expected one or four sizes in data-slice");
    return {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace

std::optional<Vec2> DeclaredSize(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == svg.npos || svg.find("<svg", start + 1) != svg.npos) return {};
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const auto length = [&](std::string_view attribute) -> std::optional<float> {
        // `root` begins with `<svg`, so a match is never at index 0 and `at - 1` stays in range.
        for (size_t at = root.find(attribute); at != root.npos; at = root.find(attribute, at + 1)) {
            // Not the end of another name, such as stroke-width.
            if (!std::isspace(static_cast<unsigned char>(root[at - 1]))) continue;
            std::string_view value = root.substr(at + attribute.size());
            value = value.substr(0, value.find('"'));
            if (value.ends_with("px")) value.remove_suffix(2);
            const std::optional<float> number = ParseNumber<float>(value);
            // Written as a negation so that NaN is refused along with zero and negative numbers.
            if (!number || !(*number > 0)) return {};
            return std::ceil(*number);
        }
        return {};
    };
    const std::optional<float> width = length("width=\""), height = length("height=\"");
    if (!width || !height) return {};
    return Vec2(*width, *height);
}

// With four steps, 3 gives log2 1.585, times four 6.34, up to 7, and so 2^1.75, about 3.36.
// `Rounding` keeps a size that float error puts just above a step on that step; the result can
// thus be a trace below `size`, which must be positive.
float StepAbove(float size, float stepsPerDoubling) {
    constexpr float Rounding = 0.01f;
    return std::exp2(std::ceil(std::log2(size) * stepsPerDoubling - Rounding) / stepsPerDoubling);
}

PictureCache::PictureCache(ContentLibrary& content, ModelPainter& models, Fonts& fonts, DrawCounts& counts)
    : m_Content(content), m_Models(models), m_Fonts(fonts), m_Counts(counts) {}

const PictureCache::Opened& PictureCache::Open(const SpriteSource& source) {
    // The entry exists before anything is read, so a source that fails keeps the default shape and
    // no bytes, and is not read again. References into the map survive later insertions.
    const auto [entry, isNew] = m_Opened.try_emplace(&source);
    Opened& opened = entry->second;
    if (!isNew) return opened;
    Guarded("Sprite", [&] {
        if (source.Model) {
            opened.Shape.Size = Vec2(source.Size);
            return;
        }
        std::string bytes = m_Content.ReadFile(source.File);
        // Braces evaluate from left to right, so `bytes` is measured and searched before it is
        // moved away.
        opened = {{MeasuredSize(source, bytes), BordersIn(bytes, source.File)}, std::move(bytes)};
    });
    return opened;
}

const SpriteShape& PictureCache::ShapeOf(const Sprite& sprite) {
    return Open(*sprite.Source()).Shape;
}

PictureCache::SpriteKey PictureCache::KeyOf(const Sprite& sprite, float density) {
    const SpriteSource& source = *sprite.Source();
    const Vec2 size = ShapeOf(sprite).Size;
    const float side = std::max(size.x, size.y);
    // The lower limit comes before the rounding and the upper one after it. A 32 by 20 SVG asked
    // for at 0.3 is raised to 16 / 32 = 0.5, which is a step already; at 1.3 it goes up to about
    // 1.41. A PNG stays at 1, as its pixels are fixed.
    density = std::max(density, (source.Model ? SmallestPortrait : SmallestSprite) / side);
    density =
        source.File.ends_with(".png") ? 1 : std::min(StepAbove(density, source.Model ? 1 : 4), LargestSprite / side);
    return {&source, sprite.IsGrey(), density};
}

// May read the file, since the key depends on its size. A sprite whose drawing failed counts as
// held.
bool PictureCache::Holds(const Sprite& sprite, float density) {
    return m_Sprites.contains(KeyOf(sprite, density));
}

const AtlasRegion& PictureCache::RegionOf(const Sprite& sprite, float density) {
    const SpriteKey key = KeyOf(sprite, density);
    const SpriteSource& source = *sprite.Source();
    // From here on the density is the rounded one, so that what is noted matches what `Rasterise`
    // looks up.
    density = std::get<float>(key);
    if (const auto known = m_Sprites.find(key); known != m_Sprites.end()) return known->second;
    if (m_IsNoting) {
        m_Noted.emplace_back(&source, density);
        return m_Nothing;
    }
    // Entered before drawing, so a failure leaves an empty region that is not tried again until
    // `Trim`.
    AtlasRegion& region = m_Sprites[key];
    Guarded("Sprite", [&] {
        Pixels picture = Rasterise(source, density);
        if (sprite.IsGrey()) {
            // The average of colours multiplied by alpha is itself multiplied by alpha, so alpha
            // stays as it is.
            for (Pixel& pixel : picture.Data) pixel = Pixel(glm::ivec3((pixel.r + pixel.g + pixel.b) / 3), pixel.a);
        }
        region = m_Atlas.Add(picture);
    });
    return region;
}

bool PictureCache::IsNew(const Sprite& sprite) const {
    return sprite && !m_Opened.contains(sprite.Source());
}

void PictureCache::BeginNoting() {
    m_IsNoting = true;
    m_Noted.clear();
    // Pictures from the last round that nobody asked for are dropped here.
    m_Drawn.clear();
}

void PictureCache::DrawNoted() {
    m_IsNoting = false;
    struct Job {
        const SpriteSource* Source;
        float Density;
        const Opened* File;
        Drawn Result;
    };
    std::vector<Job> jobs;
    std::ranges::sort(m_Noted);
    // Sorting puts equal notes together and `upper_bound` skips past them, so two requests for one
    // source and density make one job.
    for (auto at = m_Noted.begin(); at != m_Noted.end(); at = std::upper_bound(at, m_Noted.end(), *at)) {
        // Sources are opened here, on the calling thread, so that the helpers never touch
        // `m_Opened`.
        jobs.push_back({at->first, at->second, &Open(*at->first), {}});
    }
    m_Noted.clear();
    // The largest first, so that the others fit in beside it.
    const auto area = [](const Job& job) { return job.File->Shape.Size.x * job.File->Shape.Size.y * job.Density; };
    std::ranges::stable_sort(jobs, std::greater(), area);

    const auto draw = [&](Job& job, auto how) {
        try {
            job.Result.Picture = how();
        } catch (...) {
            // An exception that left a helper's thread would end the program. It is kept, and
            // `Rasterise` throws it to whoever asks for the picture.
            job.Result.Fault = std::current_exception();
        }
    };
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one thread, so the jobs need no lock.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            if (job.Source->Model) continue;
            draw(job, [&] { return DrawFile(*job.Source, job.File->Bytes, PixelSize(job.File->Shape, job.Density)); });
        }
    };
    {
        // Leaving this block joins the helpers, so that all results are complete before they are
        // moved into `m_Drawn`.
        std::vector<std::jthread> helpers;
        const size_t cores = std::max(1u, std::thread::hardware_concurrency());
        // Starts at 1 because this thread works too: three jobs on eight cores take two helpers.
        for (size_t i = 1; i < std::min(jobs.size(), cores); ++i) helpers.emplace_back(work);
        // Portraits need the GL context, which is this thread's; they are drawn while the helpers decode files.
        for (Job& job : jobs) {
            if (job.Source->Model) draw(job, [&] { return Portrait(*job.Source, job.Density); });
        }
        work();
    }
    for (Job& job : jobs) m_Drawn.emplace(std::pair(job.Source, job.Density), std::move(job.Result));
}

void PictureCache::Warm() {
    if (std::exchange(m_IsWarm, true)) return;
    const std::vector<Sprite> portraits = SystemOf<SpriteLibrary>().Portraits();
    if (portraits.empty()) return;
    const DrawCounts shown = m_Counts;
    // `KeyOf` raises the density of 0 to the smallest one for portraits.
    RegionOf(portraits.front(), 0);
    const size_t warmed = m_Counts.Pictures - shown.Pictures;
    // Puts the frame's counts back and books the difference as warmed: if `Pictures` went from 5
    // to 6, it is 5 again and `Warmed` grows by one.
    m_Counts = shown;
    m_Counts.Warmed += warmed;
}

Pixels PictureCache::Rasterise(const SpriteSource& source, float density) {
    ++m_Counts.Pictures;
    // Extracting hands a prepared picture out once; a later request for the same pair draws it
    // anew.
    if (auto drawn = m_Drawn.extract({&source, density})) {
        if (drawn.mapped().Fault) std::rethrow_exception(drawn.mapped().Fault);
        return std::move(drawn.mapped().Picture);
    }
    if (source.Model) return Portrait(source, density);
    const Opened& opened = Open(source);
    return DrawFile(source, opened.Bytes, PixelSize(opened.Shape, density));
}

Pixels PictureCache::Portrait(const SpriteSource& source, float density) {
    const int size = PixelSize(Open(source).Shape, density).x;
    return m_Models.Portrait(*source.Model, source.Angles, source.Zoom, source.Focus, size);
}

const GlyphPicture& PictureCache::Glyph(char32_t code, float size, float outline) {
    if (m_IsNoting) return m_NoGlyph;
    const auto [entry, isNew] = m_Glyphs.try_emplace({code, size, outline});
    if (isNew) {
        ++m_Counts.Pictures;
        const Fonts::Shape shape = m_Fonts.Draw(code, size, outline);
        // `Top` is measured upwards, so the lower edge is `Top` less the height: a top of 10 and a
        // height of 12 reach down to -2.
        const Rect area{Vec2(shape.Left, shape.Top - shape.Picture.Height),
                        Vec2(shape.Left + shape.Picture.Width, shape.Top)};
        entry->second = {m_Atlas.Add(shape.Picture), area};
    }
    return entry->second;
}

const AtlasRegion& PictureCache::RoundHole() {
    if (m_RoundHole.Page || m_IsNoting) return m_RoundHole;
    constexpr int Radius = 24;
    Pixels picture(2 * Radius, 2 * Radius);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            // The edge fades over one pixel: alpha is 0 up to 23.5 from the middle, 127 at 24 and
            // 255 from 24.5. All four channels get the value, which makes it white multiplied by
            // alpha.
            picture.At(x, y) = Pixel(255 * Clamp01(glm::length(Vec2(x, y) + 0.5f - Vec2(Radius)) - Radius + 0.5f));
        }
    }
    return m_RoundHole = m_Atlas.Add(picture);
}

void PictureCache::Trim() {
    if (m_Atlas.PageCount() <= MostPages) return;
    // Everything that holds a region must go together with the pages. `m_Opened` holds none, so
    // files need not be read again.
    m_Atlas.Clear();
    m_Sprites.clear();
    m_Glyphs.clear();
    m_RoundHole = {};
}

}  // namespace platform
