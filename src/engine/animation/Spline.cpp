/*
 * Lays a smooth curve through the points and flattens it into a Polyline in world space. Course
 * builds it on demand, and again after SetPoints or a change in the node's pose version.
 */
#include "engine/animation/Spline.h"

#include "engine/content/Fields.h"

namespace engine {
namespace {

constexpr int StepsPerSpan = 24;

Vec3 Bezier(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    const float s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

// Each neighbour counts in proportion to its distance, so a long straight stays straight up to a tight bend.
Vec3 HeadingAt(const std::vector<Vec3>& points, size_t index) {
    return Normalized(points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0]);
}

}  // namespace

void Spline::SetPoints(std::vector<Vec3> points) {
    m_Points = std::move(points);
    // Makes the next Course rebuild, which relies on the node's own pose version not being 0.
    m_PoseVersion = 0;
}

void Spline::Describe(Fields& fields) {
    fields.Required("Points", m_Points);
}

const Polyline& Spline::Course() const {
    // The exchange stores the present version and hands back the one that the course was built
    // for.
    if (std::exchange(m_PoseVersion, Node().PoseVersion()) == Node().PoseVersion()) return m_Course;
    m_Course.Clear();
    for (size_t i = 0; i + 1 < m_Points.size(); ++i) {
        const Vec3& from = m_Points[i];
        const Vec3& to = m_Points[i + 1];
        const float handle = glm::distance(from, to) / 3;
        const Vec3 leaving = from + HeadingAt(m_Points, i) * handle;
        const Vec3 arriving = to - HeadingAt(m_Points, i + 1) * handle;
        // Stops short of the span's end, because the next span starts there; the very last point
        // is added after the loop.
        for (float step = 0; step < StepsPerSpan; ++step) {
            m_Course.Add(Node().LocalToWorld(Bezier(from, leaving, arriving, to, step / StepsPerSpan)));
        }
    }
    if (!m_Points.empty()) m_Course.Add(Node().LocalToWorld(m_Points.back()));
    return m_Course;
}

}  // namespace engine
