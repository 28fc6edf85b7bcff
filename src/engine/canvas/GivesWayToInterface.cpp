#include "engine/canvas/GivesWayToInterface.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Of the way down to the deepest sink, tried in turn.
constexpr int SinkSteps = 8;
// To fade over a figure, or back.
constexpr float FadeSeconds = 0.25f;
// How far clear of the interface a marker that gave way to it must be to be shown at once: up and down, of the screen's
// height, more than it bobs, and across, in screen points. One that bobs against a button's edge stays off; one that
// the view has carried well clear of it is wanted now.
constexpr float FarClearOfInterface = 0.05f;
constexpr float Margin = 8;

// The box round each of the item's triangles where it is seen on the screen, and as far as its copy lowered by `reach`.
std::vector<Rect> TriangleBoxes(const Camera& camera, const MeshItem& item, float reach) {
    std::vector<Vec2> seen, lowered;
    for (const MeshVertex& vertex : item.Shape->Vertices) {
        const Vec3 at(item.Place * Vec4(vertex.Position, 1));
        seen.emplace_back(camera.WorldToScreenPoint(at));
        if (reach > 0) lowered.emplace_back(camera.WorldToScreenPoint(at - Axis::Up * reach));
    }
    std::vector<Rect> boxes;
    for (const std::vector<uint32_t>* triangles : {&item.Shape->Opaque, &item.Shape->Translucent}) {
        for (size_t first = 0; first + 2 < triangles->size(); first += 3) {
            Rect box = Rect::Nothing();
            for (size_t corner = first; corner < first + 3; ++corner) {
                const uint32_t index = (*triangles)[corner];
                box = box.Including(seen[index]);
                if (reach > 0) box = box.Including(lowered[index]);
            }
            boxes.push_back(box);
        }
    }
    return boxes;
}

}  // namespace

void GivesWayToInterface::Describe(Fields& fields) {
    fields.Optional("Sink", Sink);
    fields.Optional("Settle", Settle);
    fields.Optional("OverFigure", OverFigure);
    fields.Optional("OverFigureReach", OverFigureReach);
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
    Rect onScreen;
    const auto isClearAt = [&](float depth) {
        onScreen = Rect::Nothing();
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
        FadeOverFigure(*camera);
        const Vec2 far(Margin, screen.Height() * FarClearOfInterface);
        const Rect round{onScreen.Min - far, onScreen.Max + far};
        if (std::ranges::none_of(cover, [&](const Rect& part) { return !part.Intersection(round).IsEmpty(); }))
            m_WasUnderInterface = false;
        m_ClearFor += Time::UnscaledDelta();
        return Show(!m_IsHidden || !m_WasUnderInterface || m_ClearFor >= Settle);
    }
    SinkBy(0);
    m_ClearFor = 0;
    m_WasUnderInterface = isUnderInterface;
    Show(false);
}

Extent GivesWayToInterface::SunkAsFarAsItGoes() {
    if (m_Meshes.empty()) m_Meshes = Node().GetComponentsInChildren<MeshRenderer>(Search::All);
    Extent drawn;
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        if (mesh) drawn.Include(mesh->Item().Bounds());
    }
    if (drawn.IsEmpty()) return drawn;
    const Vec3 down = Axis::Up * (Sink - m_Sunk);
    return {drawn.Min - down, drawn.Max - down};
}

void GivesWayToInterface::OnDisable() {
    SinkBy(0);
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        if (mesh) mesh->Tint.a = 1;
    }
    m_Opacity = 1;
    m_IsOverFigure = false;
    m_ClearFor = 0;
    Show(true);
}

void GivesWayToInterface::SinkBy(float depth) {
    if (depth == m_Sunk) return;
    Node().SetLocalPosition(Node().LocalPosition() + Axis::Up * (m_Sunk - depth));
    m_Sunk = depth;
}

void GivesWayToInterface::FadeOverFigure(const Camera& camera) {
    if (OverFigure >= 1) return;
    if (!m_Figure) {
        const std::vector<Ref<SeenThrough>> figures = Engine::Current().Scene().FindComponents<SeenThrough>();
        const auto root = std::ranges::find_if(figures, [](const Ref<SeenThrough>& figure) { return figure->Ghost; });
        if (root != figures.end()) m_Figure = *root;
    }
    // Judged triangle by triangle, each by the box round it on the screen: the boxes round the whole marker and round
    // his head stand well out from their round and pointed shapes, and a marker beside his head faded away as though
    // it hung over him. Once over him, the marker counts as reaching down by OverFigureReach.
    std::vector<Rect> marker;
    Rect drawn = Rect::Nothing();
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        if (!mesh) continue;
        const float reach = m_IsOverFigure ? OverFigureReach : 0;
        for (const Rect& box : TriangleBoxes(camera, mesh->Item(), reach)) {
            marker.push_back(box);
            drawn = drawn.Including(box);
        }
    }
    bool isOver = false;
    if (m_Figure && !marker.empty()) {
        std::vector<MeshItem> items;
        CollectMeshes(m_Figure->Node(), items);
        for (const MeshItem& item : items) {
            // Most of him is far from it, which his parts' boxes tell at once.
            const Extent box = item.Bounds();
            if (box.IsEmpty()) continue;
            if (CanvasSystem::BoxOnScreen(camera, box.Min, box.Max).Intersection(drawn).IsEmpty()) continue;
            for (const Rect& part : TriangleBoxes(camera, item, 0)) {
                if (part.Intersection(drawn).IsEmpty()) continue;
                isOver = std::ranges::any_of(marker,
                                             [&](const Rect& marked) { return !marked.Intersection(part).IsEmpty(); });
                if (isOver) break;
            }
            if (isOver) break;
        }
    }
    m_IsOverFigure = isOver;
    const float goal = isOver ? OverFigure : 1;
    const float step = Time::UnscaledDelta() / FadeSeconds * (1 - OverFigure);
    const float opacity = m_Opacity < goal ? std::min(goal, m_Opacity + step) : std::max(goal, m_Opacity - step);
    if (std::exchange(m_Opacity, opacity) == opacity) return;
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        if (mesh) mesh->Tint.a = opacity;
    }
}

void GivesWayToInterface::Show(bool isShown) {
    if (m_IsHidden != isShown) return;
    m_IsHidden = !isShown;
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        if (mesh) mesh->SetEnabled(isShown);
    }
}

}  // namespace engine
