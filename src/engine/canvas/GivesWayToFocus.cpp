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

void GivesWay::OnLateFrame() {
    const Canvas* canvas = Outermost(Node());
    const Camera* viewer = canvas ? canvas->Viewer() : nullptr;
    bool isOver = false;
    if (viewer) {
        Rect onScreen = Rect::Nothing();
        for (const Vec3& corner : (Area ? *Area : Node().GetOrAddComponent<RectTransform>()).WorldCorners())
            onScreen = onScreen.Including(Vec2(viewer->WorldToScreenPoint(corner)));
        isOver = IsOver(AtRest(onScreen, *viewer), *viewer);
    }
    m_IsOver = isOver;
    GiveWay(isOver);
}

void GivesWay::OnDisable() {
    m_IsOver = false;
    Restore();
}

void GivesWay::Describe(Fields& fields) {
    fields.Optional("Area", Area);
}

void GivesWayToFocus::Describe(Fields& fields) {
    GivesWay::Describe(fields);
    fields.Optional("Opacity", Opacity);
}

bool GivesWay::IsOverFocus(const Rect& onScreen) {
    return std::ranges::any_of(SystemOf<CanvasSystem>().Foci(), [&](const Rect& focus) {
        return !focus.IsEmpty() && !onScreen.Intersection(focus).IsEmpty();
    });
}

bool GivesWayToFocus::IsOver(const Rect& onScreen, const Camera&) const {
    return IsOverFocus(onScreen);
}

void GivesWayToFocus::GiveWay(bool isOver) {
    if (!m_Group) m_Group = &Node().GetOrAddComponent<CanvasGroup>();
    float& alpha = m_Group->Alpha;
    const float goal = isOver ? Opacity : 1;
    const float step = Time::UnscaledDelta() / FadeSeconds * (1 - Opacity);
    alpha = alpha < goal ? std::min(goal, alpha + step) : std::max(goal, alpha - step);
}

void GivesWayToFocus::Restore() {
    if (m_Group) m_Group->Alpha = 1;
}

bool GivesWayToFigures::IsOver(const Rect& onScreen, const Camera& viewer) const {
    // Nearer or further on the floor: a tall figure's head is nearer the camera than a low label in front of its feet.
    const Vec3 forward = viewer.Node().Forward() * Vec3(1, 0, 1);
    const Vec3 at = Node().Position();
    return std::ranges::any_of(SystemOf<CanvasSystem>().Figures(), [&](const CanvasSystem::Figure& figure) {
        return glm::dot(figure.Feet - at, forward) < 0 && !onScreen.Intersection(figure.OnScreen).IsEmpty();
    });
}

void GivesWayToFigures::GiveWay(bool isOver) {
    // Only then, so that the label is not lost behind the scenery at other times.
    if (const Ref<Canvas> canvas = Node().GetComponent<Canvas>()) canvas->DepthTest = isOver;
}

void GivesWayToFigures::Restore() {
    GiveWay(false);
}

}  // namespace engine
