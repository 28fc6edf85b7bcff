// Markers for level designers: lines and spheres that show what is otherwise invisible. Players never see them.
#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/model/Mesh.h"
#include "engine/scene/System.h"

namespace engine {

class Gizmos;

// For a component that has markers. It is asked before each picture while gizmos are visible.
class IGizmoSource {
public:
    virtual ~IGizmoSource() = default;
    virtual void OnDrawGizmos(Gizmos& gizmos) = 0;
};

class Gizmos : public System {
public:
    struct Line {
        Vec3 From;
        Vec3 To;
        engine::Color Color;
    };
    struct Sphere {
        Vec3 Centre;
        float Radius;
        engine::Color Color;
    };

    Gizmos() : System(Phase::Never) {}

    bool Visible = false;

    // Of the markers drawn from now on.
    engine::Color Color;
    void DrawLine(const Vec3& from, const Vec3& to) { Lines.push_back({from, to, Color}); }
    void DrawSphere(const Vec3& centre, float radius) { Spheres.push_back({centre, radius, Color}); }

    // Replaces the markers with those of the scene's active sources.
    void Collect();
    void AppendMeshes(std::vector<MeshItem>& items) const;

    std::vector<Line> Lines;
    std::vector<Sphere> Spheres;
};

}  // namespace engine
