/*
 * Stages one prototype in front of a camera. The constructor instantiates it, under the canvas of
 * a small board if it is a bare interface element, and settles on a camera. Only when that yields
 * none does it build a room with a camera and a floor, and then calls Look. Look measures the
 * exhibit from the asked direction and frames it, so it can be called again for another view.
 */
#include "playtest/Showroom.h"

#include "base/Console.h"
#include "base/Format.h"
#include "engine/canvas/Canvas.h"
#include "engine/content/ContentLibrary.h"
#include "engine/model/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace playtest {
namespace {

using namespace engine;

constexpr Vec2 GameAngles(50, 215);
constexpr float CameraDistance = 85;
constexpr float Margin = 1.1f;

constexpr const char* Room = R"(
name: Showroom
children:
  - name: Camera
    components: {Camera: {IsMain: true, Orthographic: true, FarClipPlane: 300, BackgroundColor: "#E6DFD6"}}
  - name: Floor
    components: {StaticBatch: {}}
    parts: [{quad: 400, colour: "#E6DFD6"}]
)";

constexpr const char* Board = R"(
name: Showroom
components: {Camera: {IsMain: true, Orthographic: true, BackgroundColor: "#8FD16A"}}
children:
  - {name: Canvas, rect: {}, components: {Canvas: {Mode: Camera}}}
)";

SceneObject& Build(const char* yaml) {
    return Instantiate(Engine::Current().Content().Prototype(ContentNode::Parse(yaml, "showroom")));
}

}  // namespace

Showroom::Showroom(const SceneObject& prototype) {
    // An element with a RectTransform but no Canvas needs one as its parent; a prototype that
    // brings its own Canvas is instantiated without a parent.
    const bool isInterface = prototype.GetComponent<RectTransform>() && !prototype.GetComponent<Canvas>();
    m_Exhibit = &Instantiate(prototype, isInterface ? Build(Board).Find("Canvas") : nullptr);
    m_Camera = isInterface ? Camera::Main() : m_Exhibit->GetComponentInChildren<Camera>();
    if (m_Camera) return;

    const SceneObject& room = Build(Room);
    m_Camera = room.GetComponentInChildren<Camera>();
    std::vector<MeshItem> items;
    CollectMeshes(*m_Exhibit, items);
    size_t triangles = 0;
    // Starting from 0 keeps the floor at or below -0.02: a model whose lowest point is 0.5 gets it
    // at -0.02, one reaching down to -1.5 gets it at -1.52.
    float lowest = 0;
    for (const MeshItem& item : items) {
        triangles += item.Shape->TriangleCount();
        lowest = std::min(lowest, item.Bounds().Min.y);
    }
    room.Find("Floor")->SetPosition({0, lowest - 0.02f, 0});
    Console::Info(Format("{0}: {1} triangles in {2} meshes", m_Exhibit->Name, triangles, items.size()));
    Look(GameAngles.x, GameAngles.y);
}

void Showroom::Look(float pitch, float yaw, std::optional<float> size, std::optional<Vec3> centre) {
    SceneObject& eye = m_Camera->Node();
    eye.SetEulerAngles({pitch, yaw, 0});
    std::vector<MeshItem> items;
    CollectMeshes(*m_Exhibit, items);
    Extent seen = ExtentSeenFrom(glm::mat4_cast(eye.Rotation()), items);
    // Without meshes there is nothing to measure, so a cube of side 6 around the origin stands in
    // and the size never becomes zero.
    if (seen.IsEmpty()) seen = {Vec3(-3), Vec3(3)};
    const Vec3 half = seen.HalfSize();
    // The size is half the height of the view, so the half width is divided by the aspect first:
    // halves of 4 by 5 at aspect 0.5 give max(8, 5) * 1.1 = 8.8.
    m_Camera->OrthographicSize = size.value_or(std::max(half.x / m_Camera->Aspect(), half.y) * Margin);
    // The measured centre is in the eye's axes and is rotated back into the world, while a given
    // centre is used as it is. Stepping back does not change the scale of an orthographic picture.
    eye.SetPosition(centre.value_or(eye.Rotation() * seen.Centre()) - eye.Forward() * CameraDistance);
}

}  // namespace playtest
