// Points joined by straight lines, and measured by the distance along them.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

class Polyline {
public:
    void Clear() { m_Corners.clear(); }
    void Add(const Vec3& point);

    float Length() const { return m_Corners.empty() ? 0 : m_Corners.back().Distance; }
    // Both clamp the distance, and throw if there are no points. A single point has no direction.
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;

private:
    struct Corner {
        Vec3 Point;
        float Distance;
    };

    std::pair<const Corner&, const Corner&> SegmentAt(float distance) const;

    std::vector<Corner> m_Corners;
};

}  // namespace engine
