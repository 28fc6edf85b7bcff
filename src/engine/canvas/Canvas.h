// The root of a piece of interface: it fills a camera's view, or stands in the world. One inside another only sorts.
#pragma once

#include <optional>
#include <string>

#include "engine/canvas/CanvasElement.h"
#include "engine/scene/Camera.h"

namespace engine {

enum class CanvasMode { World, Camera };

inline EnumNames NamesOf(CanvasMode) {
    return NameTable<CanvasMode::World, CanvasMode::Camera>();
}

// Later layers are drawn over earlier ones. 0 for "Default", and for a name that is no layer's.
int SortingLayerNamed(std::string_view name);

class Canvas : public CanvasElement {
public:
    CanvasMode Mode = CanvasMode::World;
    // The one whose view it fills, or that it faces; the main camera if there is none.
    Ref<engine::Camera> Camera;
    float PlaneDistance = 100;
    // In a camera's view the canvas is at least this large, and larger along one side if the screen's shape differs.
    Vec2 ReferenceSize{750, 1334};
    std::string SortingLayer = "Default";
    int SortingOrder = 0;
    // Lets a canvas inside another have a sorting layer and order of its own.
    bool OverrideSorting = false;
    bool FaceCamera = false;
    bool DepthTest = true;
    // Of two canvases that face the camera and would be drawn over one another, the one of higher precedence is drawn
    // and the other left out; of equal precedence, the nearer.
    int Precedence = 0;

    // Makes it fill that camera's view, at once.
    void FillViewOf(engine::Camera& camera, float planeDistance);
    // Brings pose and size in line with the camera. This happens in every frame by itself.
    void FollowCamera();

    bool IsOutermost() const;
    bool IsShownBy(const engine::Camera& camera) const;
    const engine::Camera* Viewer() const { return Camera ? Camera : engine::Camera::Main(); }

    void Influence(CanvasState& state, CanvasPurpose) const override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Where the camera's ray through a screen point meets the object's xy plane, in the object's space.
std::optional<Vec2> ScreenToPlane(Vec2 screenPoint, const Camera& camera, const SceneObject& plane);

}  // namespace engine
