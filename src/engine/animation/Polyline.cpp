/*
 * Keeps each corner with its distance from the start, so that a lookup takes one binary search.
 * Add leaves out a point that adds no length, which keeps the distances strictly rising and the
 * division in PointAt away from zero.
 */
#include "engine/animation/Polyline.h"

namespace engine {

void Polyline::Add(const Vec3& point) {
    if (m_Corners.empty()) return m_Corners.push_back({point, 0});
    const float distance = Length() + glm::distance(m_Corners.back().Point, point);
    if (distance > Length()) m_Corners.push_back({point, distance});
}

Vec3 Polyline::PointAt(float distance) const {
    const auto [from, to] = SegmentAt(distance);
    if (distance >= to.Distance || &from == &to) return to.Point;
    return Lerp(from.Point, to.Point, (distance - from.Distance) / (to.Distance - from.Distance));
}

Vec3 Polyline::DirectionAt(float distance) const {
    const auto [from, to] = SegmentAt(distance);
    return Normalized(to.Point - from.Point);
}

std::pair<const Polyline::Corner&, const Polyline::Corner&> Polyline::SegmentAt(float distance) const {
    if (m_Corners.size() < 2) return {m_Corners.at(0), m_Corners.at(0)};
    // Skipping the first corner means to[-1] exists; skipping the last makes it the answer for
    // distances beyond the others.
    const auto to =
        std::ranges::lower_bound(m_Corners.begin() + 1, m_Corners.end() - 1, distance, {}, &Corner::Distance);
    return {to[-1], *to};
}

}  // namespace engine
