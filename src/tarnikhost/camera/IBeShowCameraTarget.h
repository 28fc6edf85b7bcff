// A scene that the camera assist can show: its ground, its limits and how fast the view moves over it.
#pragma once

#include <array>

#include "base/Enum.h"
#include "engine/Math.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

enum class AxisType { XY, XZ, YZ };

inline EnumNames NamesOf(AxisType) {
    return NameTable<AxisType::XY, AxisType::XZ, AxisType::YZ>();
}

// The points p with dot(Normal, p) + Distance = 0.
struct Plane {
    Vec3 Normal = Axis::Up;
    float Distance = 0;
};

// Where the four sides of a rectangle on the ground are, or how far away.
struct GroundSides {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

class IBeShowCameraTarget {
public:
    virtual ~IBeShowCameraTarget() = default;

    // Only XZ pans.
    virtual tarnikhost::AxisType AxisType() const = 0;
    virtual tarnikhost::Plane Plane() const = 0;
    // How far the camera stands back; a perspective one zooms between this and MinDistance.
    virtual float Distance() const = 0;
    virtual float MinDistance() const = 0;
    // The zoom of one pinch or scroll event.
    virtual float ChangeSceneSpeed() const = 0;
    // The pan of a drag across the whole screen.
    virtual float MoveSpeed() const = 0;
    // Shifts a view that is larger than the limits.
    virtual Vec2 Offset() const = 0;
    virtual Vec3 InitPos() const = 0;
    // 0 keeps the camera's.
    virtual float OrthographicSize() const = 0;
    virtual float MaxOrthoSize() const = 0;
    virtual float MinOrthoSize() const = 0;
    // The limits of the view; they and the position are in the assist's space.
    virtual GroundSides GetClampPoint(const Vec3& currentPos) const = 0;
};

}  // namespace tarnikhost
