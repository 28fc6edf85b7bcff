/*
 * Fits canvases to their cameras, says which camera shows them and in what order they sort, and
 * maps screen points onto a plane. An enabled canvas joins the canvas system's list and follows
 * its camera at once. FollowCamera turns it to the view and, for an outermost canvas in camera
 * mode, also sets size, scale and position so that it fills the view at PlaneDistance. Values that
 * already match are not written again.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr std::string_view SortingLayers[] = {"Default", "Normal", "Modal", "Coins", "ModalUpCoins", "Tips", "System"};

// How far the parts of a world canvas may lie from its origin, along the view.
constexpr float WorldCanvasReach = 100;

}  // namespace

// The place in the table is the rank, so "Modal" gives 2. An unknown name falls back to 0, the
// same as "Default".
int SortingLayerNamed(std::string_view name) {
    const auto found = std::ranges::find(SortingLayers, name);
    return found == std::end(SortingLayers) ? 0 : static_cast<int>(found - SortingLayers);
}

void Canvas::FillViewOf(engine::Camera& camera, float planeDistance) {
    Mode = CanvasMode::Camera;
    Camera = &camera;
    PlaneDistance = planeDistance;
    FollowCamera();
}

void Canvas::FollowCamera() {
    const bool fillsView = Mode == CanvasMode::Camera && IsOutermost();
    // A nested canvas takes its place from the one around it, so it needs a viewer only to face
    // the camera.
    const engine::Camera* camera = fillsView || FaceCamera ? Viewer() : nullptr;
    if (!camera) return;
    const SceneObject& eye = camera->Node();
    if (Node().Rotation() != eye.Rotation()) Node().SetRotation(eye.Rotation());
    if (!fillsView) return;

    const Vec2 pixelsPerUnit = camera->PixelSize() / ReferenceSize;
    // The smaller ratio lets the whole reference area fit and gives the other axis extra room:
    // 2000 by 1000 pixels with a reference of 1000 by 1000 makes a canvas of 2000 by 1000.
    const Vec2 size = camera->PixelSize() / std::min(pixelsPerUnit.x, pixelsPerUnit.y);
    if (Transform().Size() != size) {
        // With both anchors on one point, the size delta set below is the full size.
        Transform().SetAnchors(Vec2(0.5f), Vec2(0.5f));
        Transform().SetPivot(Vec2(0.5f));
        Transform().SetSizeDelta(size);
    }
    const Vec3 outerScale = Node().Parent() ? Node().Parent()->WorldScale() : Vec3(1);
    // The view's height at that distance, shared among the canvas units: a half height of 5 and a
    // size of 1000 give 0.01. Dividing by the parent's scale cancels it, so under a parent of
    // scale 2 the local scale is 0.005.
    const Vec3 scale = 2 * camera->HalfSizeAt(PlaneDistance).y / size.y / outerScale;
    if (Node().LocalScale() != scale) Node().SetLocalScale(scale);
    const Vec3 position = eye.Position() + eye.Forward() * PlaneDistance;
    if (Node().Position() != position) Node().SetPosition(position);
}

bool Canvas::IsOutermost() const {
    return !Node().Parent() || !Node().Parent()->GetComponentInParent<Canvas>();
}

bool Canvas::IsShownBy(const engine::Camera& camera) const {
    // In camera mode the viewer alone decides; layer and distance are not looked at.
    if (Mode == CanvasMode::Camera) return Viewer() == &camera;
    if (!camera.Sees(Node().Layer)) return false;
    const float distance = glm::dot(Node().Position() - camera.Node().Position(), camera.Node().Forward());
    // With a far plane of 500, the origin may lie from 100 behind the camera to 600 ahead.
    return distance > -WorldCanvasReach && distance < camera.FarClipPlane + WorldCanvasReach;
}

void Canvas::Influence(CanvasState& state, CanvasPurpose) const {
    if (!OverrideSorting) return;
    state.SortingLayer = SortingLayerNamed(SortingLayer);
    state.SortingOrder = SortingOrder;
    // A canvas with its own sorting also breaks out of the clip it would inherit.
    state.Clip.reset();
}

void Canvas::OnEnable() {
    SystemOf<CanvasSystem>().Canvases.push_back(this);
    FollowCamera();
}

void Canvas::OnDisable() {
    std::erase(SystemOf<CanvasSystem>().Canvases, this);
}

void Canvas::Describe(Fields& fields) {
    fields.Optional("Mode", Mode);
    fields.Optional("Camera", Camera);
    fields.Optional("PlaneDistance", PlaneDistance);
    fields.Optional("ReferenceSize", ReferenceSize);
    fields.Optional("SortingLayer", SortingLayer);
    fields.Optional("SortingOrder", SortingOrder);
    fields.Optional("OverrideSorting", OverrideSorting);
    fields.Optional("FaceCamera", FaceCamera);
    fields.Optional("DepthTest", DepthTest);
    fields.Optional("Precedence", Precedence);
}

// Follows the ray through the screen point to the plane and gives the meeting point in the plane's
// local units.
std::optional<Vec2> ScreenToPlane(Vec2 screenPoint, const Camera& camera, const SceneObject& plane) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const float approach = glm::dot(ray.Direction, plane.Forward());
    const Vec3 scale = plane.WorldScale();
    // A ray along the plane has no single meeting point, and a scale of zero can not be undone to
    // get local units.
    if (std::abs(approach) < 1e-6f || scale.x == 0 || scale.y == 0) return std::nullopt;
    // The gap along the plane's normal over the ray's progress per unit: a gap of 10 at 0.5 is met
    // after 20.
    const float distance = glm::dot(plane.Position() - ray.Origin, plane.Forward()) / approach;
    return Vec2(plane.WorldToLocal(ray.Origin + ray.Direction * distance));
}

}  // namespace engine
