// What one pass over the meshes looks at, and from where it is lit.
#pragma once

#include <array>

#include "engine/model/Mesh.h"
#include "platform/Prelude.h"

namespace platform {

class View {
public:
    // `eye` is the camera's pose in the world. The light is the world's sun.
    View(const Mat4& eye, const Mat4& projection);

    // Lights a model that is shown on its own from over the viewer's shoulder.
    View& InStudio();

    bool Sees(const Extent& box) const;

    bool SeesFront(Vec3 a, Vec3 b, Vec3 c) const {
        return glm::dot(glm::cross(b - a, c - a), Vec3(Viewer) - a * Viewer.w) > 0;
    }

    // Around what is seen of the floor.
    Extent Footprint() const;

    Mat4 ViewProjection;
    Vec3 Right;
    Vec3 Up;
    Vec3 Forward;
    Vec4 Viewer;  // A point for a perspective camera, a direction for an orthographic one.
    Vec3 ToSun;
    float Floor = 0;  // The height of the floor that is looked at.

private:
    std::array<Vec4, 6> m_Planes;
};

}  // namespace platform
