// Markers that show a designer paths and points which play does not. They are drawn only while gizmos are on.
#pragma once

#include <string>

#include "engine/model/Gizmos.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

// Marks a field that a scene editor may show, but must not let a designer change.
struct ReadOnlyAttribute {};

// A line through its children.
class GizmoLine : public Component, public IGizmoSource {
public:
    bool IsShow = false;
    Color color{0, 1, 0};
    Color firstColor{1, 0, 0};
    Color lastColor{0, 0, 1};

    void OnDrawGizmos(Gizmos& gizmos) override;
    void Describe(Fields& fields) override;
};

// A ball, or an arrowhead that shows where the object faces.
class GizmoPoint : public Component, public IGizmoSource {
public:
    bool IsShow = true;
    bool ShowDirection = true;
    Color color{0, 1, 0};
    float radius = 0.1f;
    // From the object to the marker, along the world's axes.
    Vec3 office{0, 0.5f, 0};
    // A note for designers.
    std::string explain;

    void OnDrawGizmos(Gizmos& gizmos) override;
    void Describe(Fields& fields) override;
};

}  // namespace game
