/*
 * Derives what a mesh pass needs from a camera's pose and projection: the clip matrix, culling
 * planes, light and floor height. The constructor sets them together, so the planes match
 * ViewProjection; InStudio then replaces the light and floor and leaves the rest. Footprint
 * follows the frustum's corner rays down to that floor.
 */
#include "platform/render/View.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr Vec3 WorldSun(-0.55f, 1.25f, 0.6f);

// Sets that stand apart from the restaurant, such as the map, have their floor at a multiple of this height.
constexpr float StoreyHeight = 100;

}  // namespace

// The eye may dip a tenth of a storey below a floor and still count as on it: at height 95,
// floor(0.95 + 0.1) * 100 gives 100.
View::View(const Mat4& eye, const Mat4& projection)
    : ViewProjection(projection * glm::inverse(eye)),
      Right(eye[0]),
      Up(eye[1]),
      Forward(eye[2]),
      Viewer(projection[3][3] == 0 ? eye[3] : -eye[2]),
      ToSun(glm::normalize(WorldSun)),
      Floor(std::floor(eye[3].y / StoreyHeight + 0.1f) * StoreyHeight) {
    // In clip space a visible point has x, y and z between -w and w; each sum or difference of
    // rows is one of those six tests.
    const Mat4 rows = glm::transpose(ViewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        m_Planes[2 * axis] = rows[3] + rows[axis];
        m_Planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

View& View::InStudio() {
    ToSun = glm::normalize(Right * 0.5f + Up * 0.7f - Forward * 0.7f);
    // So far down that descending rays in Footprint reach their far end first.
    Floor = std::numeric_limits<float>::lowest() / 4;
    return *this;
}

bool View::Sees(const Extent& box) const {
    const Vec4 centre(box.Centre(), 1);
    const Vec3 half = box.HalfSize();
    // Adding the box's reach along the normal tests its innermost corner, so a box that straddles
    // a plane still counts as seen.
    return !box.IsEmpty() && std::all_of(m_Planes.begin(), m_Planes.end(), [&](const Vec4& plane) {
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

Extent View::Footprint() const {
    const Mat4 toWorld = glm::inverse(ViewProjection);
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = toWorld * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    Extent footprint;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 from = unproject(corner, -1), to = unproject(corner, 1);
        // From height 10 to -30 over a floor at 0, the share is 10 / 40 = 0.25. A ray that does
        // not descend runs to its far end.
        const float share = from.y > to.y ? (from.y - Floor) / (from.y - to.y) : 1;
        footprint.Include(glm::mix(from, to, std::clamp(share, 0.0f, 1.0f)));
    }
    return footprint;
}

}  // namespace platform
