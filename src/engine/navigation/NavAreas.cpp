#include "engine/navigation/NavAreas.h"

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
    for (const Polygon& outline : {before, m_Applied}) {
        if (!outline.empty()) SystemOf<Navigation>().UpdateArea(BoundsOf(outline));
    }
}

std::vector<Vec3> NavTagArea::Outline() const {
    const Vec3 right(Size.x / 2, 0, 0);
    const Vec3 forward(0, 0, Size.z / 2);
    return {Center + right + forward, Center + right - forward, Center - right - forward, Center - right + forward};
}

void NavTagArea::Describe(Fields& fields) {
    fields.Required("Tag", Tag);
    fields.Optional("Center", Center);
    fields.Optional("Size", Size);
}

void NavTagArea::OnLoaded() {
    if (Tag < 0 || Tag >= NavTagCount) {
        throw ContentError(Format("{0}: expected a Tag from 0 to {1}", Node().Path(), NavTagCount - 1));
    }
}

void PenaltyArea::Describe(Fields& fields) {
    fields.Optional("Penalty", Penalty);
    fields.Optional("Points", Points);
}

}  // namespace engine
