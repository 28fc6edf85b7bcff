#include "debugtools/GizmoComponents.h"

#include "engine/content/Fields.h"

namespace game {

void GizmoLine::Describe(Fields& fields) {
    fields.Optional("IsShow", IsShow);
    fields.Optional("color", color);
    fields.Optional("firstColor", firstColor);
    fields.Optional("lastColor", lastColor);
}

void GizmoLine::OnDrawGizmos(Gizmos& gizmos) {
    constexpr float EndRadius = 0.5f;
    const std::vector<SceneObject*>& points = Node().Children();
    if (!IsShow || points.size() < 2) return;
    gizmos.Color = firstColor;
    gizmos.DrawSphere(points.front()->Position(), EndRadius);
    gizmos.Color = lastColor;
    gizmos.DrawSphere(points.back()->Position(), EndRadius);
    gizmos.Color = color;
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

    const auto corner = [&](float angle) {
        return centre + Node().Rotation() * FromEuler({0, angle, 0}) * Axis::Forward * radius;
    };
    const Vec3 outline[] = {corner(0), corner(BarbAngle), centre, corner(-BarbAngle)};
    for (size_t i = 0; i < std::size(outline); ++i) gizmos.DrawLine(outline[i], outline[(i + 1) % std::size(outline)]);
}

}  // namespace game
