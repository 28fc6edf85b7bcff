/*
 * Describes the floor and the areas on it, and asks for the grid to be updated when an area
 * changes. An area remembers the outline that it last applied, so that the cells it has left can
 * be worked out again along with those it covers now.
 */
#include "engine/navigation/NavAreas.h"

#include <algorithm>
#include <numbers>

#include "base/Format.h"
#include "engine/content/Fields.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Polygon.h"
#include "engine/scene/Engine.h"

namespace engine {

void NavFloor::Describe(Fields& fields) {
    fields.Optional("Size", Size);
    fields.Optional("CellSize", CellSize);
    fields.Optional("Clearance", Clearance);
}

void NavArea::Apply() {
    const Polygon before = std::exchange(m_Applied, OnFloor(Node(), Outline()));
    // After a move from one place to another both need an update, or the old cells would keep the
    // area's mark. The first time there is no earlier outline, and the empty one is skipped.
    for (const Polygon& outline : {before, m_Applied}) {
        if (!outline.empty()) SystemOf<Navigation>().UpdateArea(BoundsOf(outline));
    }
}

std::vector<Vec3> NavTagArea::Outline() const {
    const Vec3 right(Size.x / 2, 0, 0);
    const Vec3 forward(0, 0, Size.z / 2);
    if (Rounding <= 0) {
        return {Center + right + forward, Center + right - forward, Center - right - forward, Center - right + forward};
    }
    // The cut touches the rounded corner where it is furthest out, at 45 degrees.
    const float cut = std::min({Rounding * (2 - std::numbers::sqrt2_v<float>), Size.x / 2, Size.z / 2});
    // A Rounding of 0.5 cuts about 0.29 off each side. The limit of half a side lets neighbouring
    // cuts meet but not cross.
    std::vector<Vec3> outline;
    // Round the box as its own four corners go, each cut from the side that leads to it to the side that leads on.
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        const Vec3 at = Center + right * corner.x + forward * corner.y;
        const Vec3 alongX(-corner.x * cut, 0, 0);
        const Vec3 alongZ(0, 0, -corner.y * cut);
        // The order of corners reaches (1, 1) and (-1, -1) along x and the other two along z.
        // Swapping the two points would make the outline cross itself.
        const bool isReachedAlongX = corner.x == corner.y;
        outline.push_back(at + (isReachedAlongX ? alongX : alongZ));
        outline.push_back(at + (isReachedAlongX ? alongZ : alongX));
    }
    return outline;
}

void NavTagArea::Describe(Fields& fields) {
    fields.Required("Tag", Tag);
    fields.Optional("Center", Center);
    fields.Optional("Size", Size);
    fields.Optional("Rounding", Rounding);
}

void NavTagArea::OnLoaded() {
    // Paint narrows the tag to one byte, so a number out of range has to be stopped before it gets
    // there.
    if (Tag < 0 || Tag >= NavTagCount) {
        throw ContentError(Format("{0}: expected a Tag from 0 to {1}", Node().Path(), NavTagCount - 1));
    }
}

void PenaltyArea::Describe(Fields& fields) {
    fields.Optional("Penalty", Penalty);
    fields.Optional("Points", Points);
}

}  // namespace engine
