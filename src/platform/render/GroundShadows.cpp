#include "platform/render/GroundShadows.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float SmallestTileSide = 8;
constexpr int TilePixels = 128;

// A tile is cast at twice its resolution, and with a rim that the blur reads from.
constexpr float WithRim = 1.125f;
constexpr int CoverPixels = static_cast<int>(2 * TilePixels * WithRim);
// A view that opens needs up to this many tiles, the map's 20 of them, and casting them all before softening any keeps
// the rasteriser from waiting in between.
constexpr size_t MostCastsAtOnce = 24;
// A tile that the view moves onto is drawn at once, and so are the four at most that one thing stands on. When more
// changed at once, because many things came to rest or were built together, the rest wait for the next frames: a
// shadow late by a frame or two is not seen, but casting them all would cost a frame several times the usual.
constexpr size_t MostChangesAFrame = 4;
// Around the tiles in view lies a ring of this many that are cast ahead, a few a frame and only in what is left of the
// changes' share, so that a view that walks on finds its next row ready rather than casting it all in one frame.
constexpr int TilesAhead = 1;
constexpr size_t MostCastsAheadAFrame = 2;
// A view that cut to a new place, rather than walked or panned there, has more tiles in view than this that were never
// cast: the world was switched, the player put elsewhere or a set first shown. Its first frame draws them from one
// coarse cast of the whole view, and they are cast properly a few a frame after that.
constexpr size_t MostNewTilesAFrame = 8;
constexpr size_t MostRefinedAFrame = 6;

bool OverlapOnFloor(const Extent& a, const Extent& b) {
    return a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.z <= b.Max.z && b.Min.z <= a.Max.z;
}

// Spreads serial numbers over all bits, so that different sets of them have different sums.
uint64_t Scrambled(uint64_t serial) {
    serial *= 0x9E3779B97F4A7C15;
    return (serial ^ (serial >> 29)) * 0xBF58476D1CE4E5B9;
}

}  // namespace

// Sunlight in red and the dusk straight below in green; nothing else is kept.
GroundShadows::Casting::Casting() : Picture(CoverPixels, CoverPixels, GL_RG8) {
    Target.Attach(Picture);
}

GroundShadows::Storey::Storey() : Picture(Tiles * TilePixels, Tiles * TilePixels, GL_R8) {
    Picture.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    Target.Attach(Picture);
}

GroundShadows::GroundShadows(std::string_view shader, DrawCounts& counts)
    : m_Counts(counts),
      m_Cast("shaders/ground_shadow.glsl", shader, "#define CAST"),
      m_Soften("shaders/ground_shadow.glsl", shader, "#define SOFTEN") {}

void GroundShadows::Cover(const View& view) {
    const auto [found, isNew] = m_Storeys.try_emplace(view.Floor);
    found->second.LastCovered = ++m_Covers;
    if (isNew && m_Storeys.size() > MostStoreys) {
        const auto isOlder = [](const auto& a, const auto& b) { return a.second.LastCovered < b.second.LastCovered; };
        m_Storeys.erase(std::ranges::min_element(m_Storeys, isOlder));
    }
    m_Storey = &found->second;

    // Floors that lie a little lower are seen a little further.
    constexpr float Slack = 1;
    const Extent footprint = view.Footprint();
    const Vec2 from = Vec2(footprint.Min.x, footprint.Min.z) - Slack,
               to = Vec2(footprint.Max.x, footprint.Max.z) + Slack;
    m_TileSide = SmallestTileSide;
    while (std::max(to.x - from.x, to.y - from.y) > m_TileSide * (Tiles - 1)) m_TileSide *= 2;
    m_First = glm::floor(from / m_TileSide);
    m_Last = glm::floor(to / m_TileSide);
    // As far ahead on each side as the texture has room for.
    const glm::ivec2 ahead = glm::min(glm::ivec2(TilesAhead), (Tiles - 1 - (m_Last - m_First)) / 2);
    m_AheadFirst = m_First - ahead;
    m_AheadLast = m_Last + ahead;
    m_Floor = view.Floor;
    m_Slant = -Vec2(view.ToSun.x, view.ToSun.z) / view.ToSun.y;
}

Extent GroundShadows::ReachOf(const Extent& box) const {
    const Vec3 cast = Vec3(m_Slant.x, 0, m_Slant.y) * std::max(box.Max.y - m_Floor, 0.0f);
    return {glm::min(box.Min, box.Min + cast), glm::max(box.Max, box.Max + cast)};
}

bool GroundShadows::Touches(const Extent& reach) const {
    return OverlapOnFloor(reach, AreaOf(m_AheadFirst, m_AheadLast));
}

Extent GroundShadows::AreaOf(glm::ivec2 first, glm::ivec2 last) const {
    const float rim = (WithRim - 1) / 2;
    return {(Vec3(first.x, 0, first.y) - rim) * m_TileSide, (Vec3(last.x, 0, last.y) + 1.0f + rim) * m_TileSide};
}

GroundShadows::Tile& GroundShadows::TileAt(glm::ivec2 cell) {
    const glm::ivec2 slot = cell & (Tiles - 1);
    return m_Storey->Cells[slot.y * Tiles + slot.x];
}

GroundShadows::Tile GroundShadows::PlaceOf(glm::ivec2 cell) const {
    const Vec3 centre = AreaOf(cell, cell).Centre();
    return {{centre.x, m_Floor, centre.z}, m_TileSide};
}

bool GroundShadows::IsSeen(glm::ivec2 cell) const {
    return glm::all(glm::greaterThanEqual(cell, m_First)) && glm::all(glm::lessThanEqual(cell, m_Last));
}

void GroundShadows::Gather(std::span<const ShadowCaster> casters, const Extent& area) {
    m_Indices.clear();
    for (const ShadowCaster& caster : casters) {
        if (!OverlapOnFloor(caster.Reach, area)) continue;
        m_Indices.insert(m_Indices.end(), caster.Indices.begin(), caster.Indices.end());
    }
}

void GroundShadows::Refresh(std::span<const ShadowCaster> casters, const MeshBuffers& buffers) {
    // Tiles are cast before any is softened: softening waits for its cast to be finished, and a software rasteriser
    // would otherwise finish them one at a time.
    // The frame that cut casts no more, and the ring ahead waits until the coarse tiles are all cast.
    const size_t refinedShare = StandIn(casters, buffers) ? 0 : MostRefinedAFrame;
    size_t changes = 0, castsAhead = 0, refined = 0;
    const auto refresh = [&](glm::ivec2 cell, bool isSeen) {
        const Extent area = AreaOf(cell, cell);
        Tile wanted = PlaceOf(cell);
        for (const ShadowCaster& caster : casters) {
            if (OverlapOnFloor(caster.Reach, area)) wanted.Casters += Scrambled(caster.Serial);
        }
        Tile& tile = TileAt(cell);
        if (tile == wanted) return;
        const bool isMoved = tile.Centre != wanted.Centre || tile.Side != wanted.Side;
        if (isSeen && !isMoved && (tile.IsCoarse ? refined++ >= refinedShare : changes++ >= MostChangesAFrame)) return;
        if (!isSeen && (changes >= MostChangesAFrame || refined > 0 || castsAhead++ >= MostCastsAheadAFrame)) return;

        tile = wanted;
        Gather(casters, area);
        if (m_CastSlots.size() == MostCastsAtOnce) SoftenCasts();
        if (m_CastSlots.size() == m_Castings.size()) m_Castings.emplace_back();
        Cast(tile, m_Castings[m_CastSlots.size()], buffers);
        ++m_Counts.ShadowTiles;
        m_CastSlots.push_back(cell & (Tiles - 1));
    };
    // Those in view first, so that the ones ahead take what is left of the frame's share.
    for (const bool seen : {true, false}) {
        for (glm::ivec2 cell = m_AheadFirst; cell.y <= m_AheadLast.y; ++cell.y) {
            for (cell.x = m_AheadFirst.x; cell.x <= m_AheadLast.x; ++cell.x) {
                if (IsSeen(cell) == seen) refresh(cell, seen);
            }
        }
    }
    SoftenCasts();
}

bool GroundShadows::StandIn(std::span<const ShadowCaster> casters, const MeshBuffers& buffers) {
    size_t fresh = 0;
    for (glm::ivec2 cell = m_First; cell.y <= m_Last.y; ++cell.y) {
        for (cell.x = m_First.x; cell.x <= m_Last.x; ++cell.x) {
            const Tile& tile = TileAt(cell);
            const Tile place = PlaceOf(cell);
            fresh += tile.Centre != place.Centre || tile.Side != place.Side;
        }
    }
    if (fresh <= MostNewTilesAFrame) return false;

    const glm::ivec2 count = m_Last - m_First + 1;
    const Vec3 centre = AreaOf(m_First, m_Last).Centre();
    const Tile whole{{centre.x, m_Floor, centre.z}, m_TileSide * std::max(count.x, count.y)};
    const float reach = whole.Side * WithRim / 2;
    Gather(casters, {centre - reach, centre + reach});
    if (m_Castings.empty()) m_Castings.emplace_back();
    Cast(whole, m_Castings.front(), buffers);
    ++m_Counts.ShadowTiles;
    for (glm::ivec2 cell = m_First; cell.y <= m_Last.y; ++cell.y) {
        for (cell.x = m_First.x; cell.x <= m_Last.x; ++cell.x) {
            Tile& tile = TileAt(cell);
            const Tile place = PlaceOf(cell);
            if (tile.Centre == place.Centre && tile.Side == place.Side) continue;
            tile = place;
            tile.IsCoarse = true;
            const Vec2 offset = Vec2(place.Centre.x - centre.x, place.Centre.z - centre.z) / (2 * reach);
            Soften(m_Castings.front(), cell & (Tiles - 1), {0.5f + offset, Vec2(m_TileSide / (4 * reach))});
        }
    }
    return true;
}

void GroundShadows::SoftenCasts() {
    const Vec4 whole(Vec2(0.5f), Vec2(0.5f / WithRim));
    for (size_t i = 0; i < m_CastSlots.size(); ++i) Soften(m_Castings[i], m_CastSlots[i], whole);
    m_CastSlots.clear();
}

void GroundShadows::Cast(const Tile& tile, const Casting& casting, const MeshBuffers& buffers) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    casting.Target.Bind();
    SetViewport({0, 0, CoverPixels, CoverPixels});
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendEquation(GL_MAX);
    m_Cast.Use();
    glUniform3fv(m_Cast.Uniform("uCentre"), 1, &tile.Centre.x);
    glUniform2fv(m_Cast.Uniform("uSlant"), 1, &m_Slant.x);
    glUniform1f(m_Cast.Uniform("uReach"), tile.Side * WithRim / 2);
    buffers.Draw(m_Indices, m_Counts, 2);
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
}

void GroundShadows::Soften(const Casting& casting, glm::ivec2 slot, const Vec4& window) {
    m_Storey->Target.Bind();
    SetViewport({slot.x * TilePixels, slot.y * TilePixels, TilePixels, TilePixels});
    m_Soften.Use();
    glUniform4fv(m_Soften.Uniform("uWindow"), 1, &window.x);
    casting.Picture.Bind();
    m_NoVertices.Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    m_Counts.Add(6);
}

}  // namespace platform
