/*
 * Draws the markers for paths and points out of simple gizmo shapes. GizmoLine joins its children
 * in their order and puts a wire ball on each end, while GizmoPoint draws one ball or arrowhead
 * near its object. The colour is set on the shared Gizmos before each group of shapes, so the
 * order of those lines decides which colour a shape gets.
 */
#include "debugtools/GizmoComponents.h"

#include "engine/content/Fields.h"

namespace game {
namespace {

// A circle around each axis, so that the point inside stays in sight.
void DrawWireSphere(Gizmos& gizmos, const Vec3& centre, float radius) {
    // Must divide 360 evenly: 20 gives 18 pieces, and the last, from 340 to 360, closes the
    // circle.
    constexpr int StepDegrees = 20;
    for (int axis = 0; axis < 3; ++axis) {
        const auto pointAt = [&](int degrees) {
            const float angle = glm::radians(static_cast<float>(degrees));
            Vec3 point = centre;
            // The circle lies in the plane of the two other axes. For axis 2 the remainders are 0
            // and 1, so it is drawn in x and y.
            point[(axis + 1) % 3] += radius * std::cos(angle);
            point[(axis + 2) % 3] += radius * std::sin(angle);
            return point;
        };
        for (int from = 0; from < 360; from += StepDegrees) gizmos.DrawLine(pointAt(from), pointAt(from + StepDegrees));
    }
}

}  // namespace

void GizmoLine::Describe(Fields& fields) {
    fields.Optional("IsShow", IsShow);
    fields.Optional("color", color);
    fields.Optional("firstColor", firstColor);
    fields.Optional("lastColor", lastColor);
}

void GizmoLine::OnDrawGizmos(Gizmos& gizmos) {
    constexpr float EndRadius = 0.5f;
    const std::vector<SceneObject*>& points = Node().Children();
    // A single child has no line to draw, and front and back need at least one.
    if (!IsShow || points.size() < 2) return;
    gizmos.Color = firstColor;
    DrawWireSphere(gizmos, points.front()->Position(), EndRadius);
    gizmos.Color = lastColor;
    DrawWireSphere(gizmos, points.back()->Position(), EndRadius);
    gizmos.Color = color;
    // Starts at 1 because each line looks back to the previous child: 4 children give 3 lines.
    for (size_t i = 1; i < points.size(); ++i) gizmos.DrawLine(points[i - 1]->Position(), points[i]->Position());
}

void GizmoPoint::Describe(Fields& fields) {
    fields.Optional("IsShow", IsShow);
    fields.Optional("ShowDirection", ShowDirection);
    fields.Optional("color", color);
    fields.Optional("radius", radius);
    fields.Optional("office", office);
    fields.Optional("explain", explain);
}

void GizmoPoint::OnDrawGizmos(Gizmos& gizmos) {
    constexpr float BarbAngle = 120;
    if (!IsShow) return;
    gizmos.Color = color;
    const Vec3 centre = Node().Position() + office;
    if (!ShowDirection) return gizmos.DrawSphere(centre, radius);

    // A corner lies `radius` from the centre, turned by the angle about the object's own y axis,
    // so the arrow follows the object's rotation.
    const auto corner = [&](float angle) {
        return centre + Node().Rotation() * FromEuler({0, angle, 0}) * Axis::Forward * radius;
    };
    // The tip, the right barb, the centre as the notch, then the left barb. Their order makes the
    // outline, and the remainder in the loop joins the last corner to the first.
    const Vec3 outline[] = {corner(0), corner(BarbAngle), centre, corner(-BarbAngle)};
    for (size_t i = 0; i < std::size(outline); ++i) gizmos.DrawLine(outline[i], outline[(i + 1) % std::size(outline)]);
}

}  // namespace game
