// What stands and lies on a floor at one moment: the active solid colliders and areas, ready to be painted into a grid.
#pragma once

#include <vector>

#include "engine/navigation/NavAreas.h"
#include "engine/navigation/Polygon.h"
#include "engine/physics/Footprint.h"

namespace engine {

class FloorSurvey {
public:
    explicit FloorSurvey(const NavFloor& floor);

    // Works the cells out afresh, and tells whether any of them changed.
    bool Paint(NavGrid& grid, const CellRange& range) const;

private:
    struct Patch {
        Polygon Outline;
        const NavArea* Area;
    };

    float m_Clearance;
    std::vector<Footprint> m_Solids;
    std::vector<Patch> m_Patches;
};

}  // namespace engine
