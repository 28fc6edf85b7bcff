// A smooth lane through points, looked up by the distance along it in world space.
#pragma once

#include <vector>

#include "engine/animation/Polyline.h"
#include "engine/scene/Component.h"

namespace engine {

class Spline : public Component {
public:
    // The points are in the object's space.
    void SetPoints(std::vector<Vec3> points);

    float Length() const { return Course().Length(); }
    // A distance beyond either end means that end.
    Vec3 PointAt(float distance) const { return Course().PointAt(distance); }
    Vec3 TangentAt(float distance) const { return Course().DirectionAt(distance); }

    void Describe(Fields& fields) override;

private:
    const Polyline& Course() const;

    std::vector<Vec3> m_Points;
    mutable Polyline m_Course;
    mutable uint32_t m_PoseVersion = 0;
};

}  // namespace engine
