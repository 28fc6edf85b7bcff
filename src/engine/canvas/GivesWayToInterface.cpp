#include "engine/canvas/GivesWayToInterface.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Of the way down to the deepest sink, tried in turn.
constexpr int SinkSteps = 8;

}  // namespace

void GivesWayToInterface::Describe(Fields& fields) {
    fields.Optional("Sink", Sink);
    fields.Optional("Settle", Settle);
}

void GivesWayToInterface::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (m_Meshes.empty()) m_Meshes = Node().GetComponentsInChildren<MeshRenderer>(Search::All);
    m_Corners.clear();
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        const Extent box = mesh->Item().Bounds();
        for (int corner = 0; corner < 8; ++corner) {
            m_Corners.emplace_back(corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                                   corner & 4 ? box.Max.z : box.Min.z);
        }
    }
    const std::vector<Rect>& cover = SystemOf<CanvasSystem>().InterfaceCover();
    // A marker cut by the edge of the screen looks broken, so it keeps inside it as it keeps off the interface.
    const Rect screen{Vec2(0), camera->PixelSize()};
    // The meshes' bounds are where they are drawn now, already sunk by m_Sunk.
    bool isUnderInterface = false;
    const auto isClearAt = [&](float depth) {
        Rect onScreen = Rect::Nothing();
        for (const Vec3& corner : m_Corners)
            onScreen = onScreen.Including(Vec2(camera->WorldToScreenPoint(corner + Axis::Up * (m_Sunk - depth))));
        const bool isUnder =
            std::ranges::any_of(cover, [&](const Rect& part) { return !part.Intersection(onScreen).IsEmpty(); });
        isUnderInterface = isUnderInterface || isUnder;
        return screen.Including(onScreen) == screen && !isUnder;
    };
    const int steps = Sink > 0 ? SinkSteps : 0;
    for (int step = 0; step <= steps; ++step) {
        const float depth = steps > 0 ? Sink * static_cast<float>(step) / steps : 0;
        if (!isClearAt(depth)) continue;
        SinkBy(depth);
        m_ClearFor += Time::UnscaledDelta();
        return Show(!m_IsHidden || !m_WasUnderInterface || m_ClearFor >= Settle);
    }
    SinkBy(0);
    m_ClearFor = 0;
    m_WasUnderInterface = isUnderInterface;
    Show(false);
}

void GivesWayToInterface::OnDisable() {
    SinkBy(0);
    m_ClearFor = 0;
    Show(true);
}

void GivesWayToInterface::SinkBy(float depth) {
    if (depth == m_Sunk) return;
    Node().SetLocalPosition(Node().LocalPosition() + Axis::Up * (m_Sunk - depth));
    m_Sunk = depth;
}

void GivesWayToInterface::Show(bool isShown) {
    if (m_IsHidden != isShown) return;
    m_IsHidden = !isShown;
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        if (mesh) mesh->SetEnabled(isShown);
    }
}

}  // namespace engine
