/*
 * Turns box colliders into floor areas for navigation and into rectangles whose edges can be
 * searched. The corners of a box are taken to world space and flattened to an upright rectangle,
 * which GetRect widens and StaticObstacle hands to Navigation for an update. ChangeGraphSize also
 * lays a penalty area around its box on waking, and there it works from the box's local centre and
 * size instead of the world rectangle.
 */
#include "world/scene/Obstacles.h"

#include "base/Console.h"
#include "engine/navigation/NavAreas.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Engine.h"
#include "tarnikhost/util/ComTool.h"

namespace game {
namespace {

constexpr int DetourPenalty = 5000;
constexpr float DetourMargin = 0.3f;
constexpr float ClearanceGrowth = 0.5f;

}  // namespace

std::array<Vec3, 8> BoxToRectConverter::GetBoxColliderLocalVertices(const BoxCollider& box) {
    std::array<Vec3, 8> corners;
    // The three bits of i pick the side on x, y and z. For i = 5 they are 1, 0, 1, so the corner
    // lies at +0.5, -0.5, +0.5 of the size from the centre.
    for (int i = 0; i < 8; ++i) corners[i] = box.Center + box.Size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
    return corners;
}

// A null box logs an error and yields a default Rect, so callers get a value either way. For a
// rotated box the result is the axis-aligned rectangle around it, larger than its footprint.
Rect BoxToRectConverter::ConvertToXZRect(const BoxCollider* boxCollider) {
    if (!boxCollider) {
        Console::Error("The box collider must not be empty.");
        return {};
    }
    // Starts inside out, so that the first corner replaces both ends.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : GetBoxColliderLocalVertices(*boxCollider)) {
        const Vec2 point = OnFloor(boxCollider->Node().LocalToWorld(corner));
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

bool RectEdgeCalculator::IsPointInRect(const Vec2& point, const Vec2& rectMin, const Vec2& rectMax) {
    return point.x >= rectMin.x && point.x <= rectMax.x && point.y >= rectMin.y && point.y <= rectMax.y;
}

std::optional<Vec2> RectEdgeCalculator::GetNearestEdgePoint(const Vec2& point, const Vec2& rectMin,
                                                            const Vec2& rectMax) {
    if (!IsPointInRect(point, rectMin, rectMax)) return std::nullopt;
    // The point is projected onto each of the four sides. In a rectangle from (0, 0) to (4, 2),
    // the point (1, 0.8) is 1, 3, 0.8 and 1.2 away from them, so (1, 0) wins. On a tie the earlier
    // entry is taken, x sides first.
    const Vec2 onEdges[] = {{rectMin.x, point.y}, {rectMax.x, point.y}, {point.x, rectMin.y}, {point.x, rectMax.y}};
    return *std::ranges::min_element(onEdges, {}, [&](const Vec2& edge) { return glm::distance(edge, point); });
}

std::optional<Vec2> RectEdgeCalculator::GetNearestEdgePoint(const Vec2& point, const Rect& rect) {
    return GetNearestEdgePoint(point, rect.Min, rect.Max);
}

Rect ChangeGraphSize::GetRect() const {
    return RectExpander::ExpandRect(BoxToRectConverter::ConvertToXZRect(Node().GetComponent<BoxCollider>()),
                                    ClearanceGrowth, ClearanceGrowth);
}

void ChangeGraphSize::OnWake() {
    // The object must carry a BoxCollider, as the result is dereferenced unchecked.
    const BoxCollider& box = *Node().GetComponent<BoxCollider>();
    const Vec3 centre = box.Center * Vec3(1, 0, 1);
    // Half the size plus the margin: a box 2 wide reaches 1.3 to either side of its centre.
    const float a = box.Size.x / 2 + DetourMargin, b = box.Size.z / 2 + DetourMargin;
    PenaltyArea& area = Node().GetOrAddComponent<PenaltyArea>();
    area.Penalty = DetourPenalty;
    area.Points = {centre + Vec3(a, 0, b), centre + Vec3(a, 0, -b), centre + Vec3(-a, 0, -b), centre + Vec3(-a, 0, b)};
    area.Apply();
}

void StaticObstacle::UpdateGrid() const {
    const Rect bounds = BoxToRectConverter::ConvertToXZRect(Node().GetComponent<BoxCollider>());
    SystemOf<Navigation>().UpdateArea({bounds.Min, bounds.Max});
}

}  // namespace game
