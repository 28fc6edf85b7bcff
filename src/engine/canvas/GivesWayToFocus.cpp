#include "engine/canvas/GivesWayToFocus.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// To fade, or to come back: quick enough to follow a goal that the view carries under a button, slow enough not to
// blink while it passes the button's edge.
constexpr float FadeSeconds = 0.25f;

// The outermost canvas, which the screen shows through its camera.
const Canvas* Outermost(const SceneObject& node) {
    const Canvas* outermost = nullptr;
    for (const SceneObject* at = &node; at; at = at->Parent().Get()) {
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>()) outermost = canvas.Get();
    }
    return outermost;
}

}  // namespace

void GivesWayToFocus::Describe(Fields& fields) {
    fields.Optional("Opacity", Opacity);
    fields.Optional("Area", Area);
}

void GivesWayToFocus::OnLateFrame() {
    if (!m_Group) m_Group = &Node().GetOrAddComponent<CanvasGroup>();
    const std::vector<Rect>& foci = SystemOf<CanvasSystem>().Foci();
    const Canvas* canvas = Outermost(Node());
    const Camera* viewer = canvas ? canvas->Viewer() : nullptr;
    bool isOver = false;
    if (!foci.empty() && viewer) {
        Rect onScreen = Rect::Nothing();
        for (const Vec3& corner : (Area ? *Area : Node().GetOrAddComponent<RectTransform>()).WorldCorners())
            onScreen = onScreen.Including(Vec2(viewer->WorldToScreenPoint(corner)));
        isOver = std::ranges::any_of(
            foci, [&](const Rect& focus) { return !focus.IsEmpty() && !onScreen.Intersection(focus).IsEmpty(); });
    }
    m_IsOver = isOver;
    const float goal = isOver ? Opacity : 1;
    const float step = Time::UnscaledDelta() / FadeSeconds * (1 - Opacity);
    float& alpha = m_Group->Alpha;
    alpha = alpha < goal ? std::min(goal, alpha + step) : std::max(goal, alpha - step);
}

void GivesWayToFocus::OnDisable() {
    if (m_Group) m_Group->Alpha = 1;
    m_IsOver = false;
}

}  // namespace engine
