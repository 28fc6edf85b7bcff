#include "engine/canvas/GivesWayToInterface.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void GivesWayToInterface::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (m_Meshes.empty()) m_Meshes = Node().GetComponentsInChildren<MeshRenderer>(Search::All);
    Rect onScreen = Rect::Nothing();
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        const Extent box = mesh->Item().Bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                             corner & 4 ? box.Max.z : box.Min.z);
            onScreen = onScreen.Including(Vec2(camera->WorldToScreenPoint(point)));
        }
    }
    const std::vector<Rect>& cover = SystemOf<CanvasSystem>().InterfaceCover();
    Show(std::ranges::none_of(cover, [&](const Rect& part) { return !part.Intersection(onScreen).IsEmpty(); }));
}

void GivesWayToInterface::OnDisable() {
    Show(true);
}

void GivesWayToInterface::Show(bool isShown) {
    if (m_IsHidden != isShown) return;
    m_IsHidden = !isShown;
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        if (mesh) mesh->SetEnabled(isShown);
    }
}

}  // namespace engine
