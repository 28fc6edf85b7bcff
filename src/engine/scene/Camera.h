// A view of the scene along its object's z axis. Cameras draw in the order of their depth.
// Screen points are pixels and viewport points fractions, both from the bottom left; their z is the distance in front
// of the camera.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

enum class ClearMode { SolidColor, DepthOnly };

inline EnumNames NamesOf(ClearMode) {
    return NameTable<ClearMode::SolidColor, ClearMode::DepthOnly>();
}

// A picture that a camera draws into instead of the screen.
struct RenderTexture {
    std::string Name;
    int Width = 256;
    int Height = 256;
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction;
};

class Camera : public Component {
public:
    // The first camera with `IsMain` that is active and enabled.
    static Ref<Camera> Main();
    // Those that are active and enabled, by depth.
    static const std::vector<Camera*>& All();

    bool IsMain = false;
    bool Orthographic = false;
    float OrthographicSize = 5;  // half the height of the view
    float FieldOfView = 60;      // vertical
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    float Depth = 0;
    LayerMask CullingMask = EveryLayer;
    ClearMode Clear = ClearMode::SolidColor;
    Color BackgroundColor{0.23f, 0.18f, 0.22f};
    std::shared_ptr<RenderTexture> TargetTexture;
    // The path of a shader that draws every mesh in place of its own. Such a camera draws nothing else.
    std::string ReplacementShader;

    Vec2 PixelSize() const;
    float Aspect() const;
    bool Sees(int layer) const { return CullingMask & MaskOf(layer); }

    // The camera's pose in the world, without scale, and its inverse.
    Mat4 EyeMatrix() const;
    Mat4 ViewMatrix() const;
    // To the cube from -1 to 1.
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }
    // Half the width and height of what is seen at that distance.
    Vec2 HalfSizeAt(float distance) const;

    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToViewportPoint(const Vec3& point) const { return point / Vec3(PixelSize(), 1); }
    Vec3 ViewportToScreenPoint(const Vec3& point) const { return point * Vec3(PixelSize(), 1); }
    Vec3 WorldToScreenPoint(const Vec3& point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vec3 ScreenToWorldPoint(const Vec3& point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    // From the near plane.
    Ray ViewportPointToRay(const Vec2& point) const;
    Ray ScreenPointToRay(const Vec2& point) const { return ViewportPointToRay(point / PixelSize()); }

    // Content writes the culling mask as `Layers` to see, or `HiddenLayers`.
    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::string> m_Layers;
    std::vector<std::string> m_HiddenLayers;
};

}  // namespace engine
