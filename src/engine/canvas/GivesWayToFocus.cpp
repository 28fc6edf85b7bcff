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

// To fade, or to come back: slow enough to be seen going, so that it reads as standing back rather than as vanishing.
constexpr float FadeSeconds = 0.25f;
// Of a label that steps aside, in screen points a second: it follows a figure that walks past, and clears one that
// stops in front of it within a fifth of a second.
constexpr float AsideSpeed = 600;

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

void GivesWayAfterDwell::Describe(Fields& fields) {
    GivesWay::Describe(fields);
    fields.Optional("Dwell", Dwell);
    fields.Optional("Linger", Linger);
}

bool GivesWayAfterDwell::IsOver(const Rect& onScreen, const Camera&) const {
    return IsOverFocus(onScreen);
}

bool GivesWayAfterDwell::IsAway(bool isOver, bool isReturning) {
    const float seconds = Time::UnscaledDelta();
    m_Over = isOver ? m_Over + seconds : 0;
    m_Clear = isOver ? 0 : m_Clear + seconds;
    return isReturning ? isOver || m_Clear < Linger : isOver && m_Over >= Dwell;
}

void GivesWayToFocus::Describe(Fields& fields) {
    GivesWayAfterDwell::Describe(fields);
    fields.Optional("Opacity", Opacity);
}

bool GivesWay::IsOverFocus(const Rect& onScreen) {
    return std::ranges::any_of(SystemOf<CanvasSystem>().Foci(), [&](const Rect& focus) {
        return !focus.IsEmpty() && !onScreen.Intersection(focus).IsEmpty();
    });
}

void GivesWayToFocus::GiveWay(bool isOver) {
    if (!m_Group) m_Group = &Node().GetOrAddComponent<CanvasGroup>();
    float& alpha = m_Group->Alpha;
    const bool isAway = IsAway(isOver, alpha < 1);
    const float goal = isAway ? Opacity : 1;
    const float step = Time::UnscaledDelta() / FadeSeconds * (1 - Opacity);
    alpha = alpha < goal ? std::min(goal, alpha + step) : std::max(goal, alpha - step);
    m_Group->BlocksRaycasts = !isAway;
}

void GivesWayToFocus::Restore() {
    ForgetDwell();
    if (!m_Group) return;
    m_Group->Alpha = 1;
    m_Group->BlocksRaycasts = true;
}

void GivesWayToFigures::Describe(Fields& fields) {
    GivesWay::Describe(fields);
    fields.Optional("Margin", Margin);
}

Rect GivesWayToFigures::AtRest(const Rect& onScreen, const Camera& viewer) {
    m_Across = glm::normalize(viewer.Node().Right() * Vec3(1, 0, 1));
    const Vec3 at = Node().Position();
    m_PointsPerMetre = viewer.WorldToScreenPoint(at + m_Across).x - viewer.WorldToScreenPoint(at).x;
    return {onScreen.Min - Vec2(m_Aside, 0), onScreen.Max - Vec2(m_Aside, 0)};
}

bool GivesWayToFigures::IsOver(const Rect& home, const Camera& viewer) const {
    // Nearer or further on the floor: a tall figure's head is nearer the camera than a low label in front of its feet.
    const Vec3 forward = viewer.Node().Forward() * Vec3(1, 0, 1), at = Node().Position();
    Rect inFront = Rect::Nothing();
    for (const CanvasSystem::Figure& figure : SystemOf<CanvasSystem>().Figures()) {
        if (glm::dot(figure.Feet - at, forward) < 0 && !home.Intersection(figure.OnScreen).IsEmpty())
            inFront = inFront.Including(figure.OnScreen);
    }
    if (inFront.IsEmpty()) return m_Wanted = 0, false;
    const float left = inFront.Min.x - Margin - home.Max.x, right = inFront.Max.x + Margin - home.Min.x;
    // The side it already stands on, unless the other is much nearer, so that it does not hop from side to side.
    const float kept = m_Aside < 0 ? left : right, other = m_Aside < 0 ? right : left;
    m_Wanted = m_Aside != 0 && std::abs(kept) < std::abs(other) + home.Width() / 2
                   ? kept
                   : (std::abs(left) < std::abs(right) ? left : right);
    return true;
}

void GivesWayToFigures::GiveWay(bool) {
    if (!m_Home) m_Home = Node().LocalPosition();
    const float step = Time::UnscaledDelta() * AsideSpeed;
    m_Aside = m_Aside < m_Wanted ? std::min(m_Wanted, m_Aside + step) : std::max(m_Wanted, m_Aside - step);
    Node().SetLocalPosition(*m_Home);
    if (m_Aside != 0 && m_PointsPerMetre > 0)
        Node().SetPosition(Node().Position() + m_Across * (m_Aside / m_PointsPerMetre));
}

void GivesWayToFigures::Restore() {
    m_Aside = m_Wanted = 0;
    if (m_Home) Node().SetLocalPosition(*m_Home);
}

}  // namespace engine
