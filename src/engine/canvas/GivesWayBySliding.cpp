#include "engine/canvas/GivesWayBySliding.h"

#include <algorithm>
#include <optional>

#include "engine/animation/Easing.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/content/Fields.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Quick enough to be out of the way as the goal comes under it, slow enough to be seen going, so that it reads as
// stepping aside rather than as vanishing.
constexpr float SlideSeconds = 0.2f;
constexpr Ease SlideEase = Ease::InOutCubic;

}  // namespace

EnumNames NamesOf(ScreenEdge) {
    using enum ScreenEdge;
    return base::NameTable<Side, Left, Right, Top, Bottom>();
}

void GivesWayBySliding::Describe(Fields& fields) {
    GivesWayAfterDwell::Describe(fields);
    fields.Optional("Edge", Edge);
    fields.Optional("Tab", Tab);
    fields.Optional("Clearance", Clearance);
    fields.Optional("FadesWords", FadesWords);
}

void GivesWayBySliding::OnEnable() {
    SystemOf<CanvasSystem>().Slides.push_back(this);
}

Vec2 GivesWayBySliding::OnScreen(const Camera& viewer, Vec2 offset) const {
    const Vec3 local(Vec2(m_Placed) - m_Applied + offset, m_Placed.z);
    const Ref<SceneObject> parent = Node().Parent();
    return Vec2(viewer.WorldToScreenPoint(parent ? parent->LocalToWorld(local) : local));
}

Rect GivesWayBySliding::AtRest(const Rect& onScreen, const Camera& viewer) {
    // Something else, such as a tween, may have moved it since it was placed: then it rests where it is.
    if (Node().LocalPosition() != m_Placed) {
        m_Placed = Node().LocalPosition();
        m_Applied = Vec2(0);
    }
    const Vec2 origin = OnScreen(viewer, Vec2(0));
    const Vec2 shift = OnScreen(viewer, m_Applied) - origin;
    const Rect rest{onScreen.Min - shift, onScreen.Max - shift};

    // From the parent's units to screen points, and back.
    const glm::mat2 toScreen(OnScreen(viewer, Vec2(1, 0)) - origin, OnScreen(viewer, Vec2(0, 1)) - origin);
    const float tab = Tab * glm::length(toScreen[0]);
    const Rect screen{Vec2(0), viewer.PixelSize()};
    ScreenEdge edge = Edge;
    if (edge == ScreenEdge::Side) edge = rest.Center().x < screen.Center().x ? ScreenEdge::Left : ScreenEdge::Right;
    Vec2 way(0);
    switch (edge) {
        case ScreenEdge::Left: way.x = std::min(0.f, tab - rest.Max.x); break;
        case ScreenEdge::Right: way.x = std::max(0.f, screen.Max.x - tab - rest.Min.x); break;
        case ScreenEdge::Top: way.y = std::max(0.f, screen.Max.y - tab - rest.Min.y); break;
        case ScreenEdge::Bottom: way.y = std::min(0.f, tab - rest.Max.y); break;
        case ScreenEdge::Side: break;
    }
    if (Clearance > 0) {
        // Just past the farthest edge of what it lies over; while it lies over nothing, the way stays as it was, to
        // come back along.
        const Vec2 toward = glm::length(way) > 0 ? glm::normalize(way) : Vec2(0);
        const float room = Clearance * glm::length(toScreen[0]);
        std::optional<float> needed;
        for (const Rect& focus : SystemOf<CanvasSystem>().Foci()) {
            if (focus.IsEmpty() || rest.Intersection(focus).IsEmpty()) continue;
            // How far along `toward` the rest must go for its trailing side to pass the focus's far side.
            const float trailing = glm::dot(toward, toward.x + toward.y < 0 ? rest.Max : rest.Min);
            const float far = glm::dot(toward, toward.x + toward.y < 0 ? focus.Min : focus.Max);
            needed = std::max(needed.value_or(0.f), far - trailing + room);
        }
        if (!needed) return rest;
        way = toward * std::min(*needed, glm::length(way));
    }
    m_Way = glm::inverse(toScreen) * way;
    return rest;
}

void GivesWayBySliding::GiveWay(bool isOver) {
    const bool isAway = IsAway(isOver, m_Progress > 0);
    const float step = Time::UnscaledDelta() / SlideSeconds;
    m_Progress = std::clamp(m_Progress + (isAway ? step : -step), 0.f, 1.f);
    FadeWords(1 - Eased(SlideEase, m_Progress));
}

void GivesWayBySliding::Place() {
    SceneObject& node = Node();
    const Vec3 now = node.LocalPosition();
    // A layout puts it back where it rests in every frame; elsewhere it is still where it was placed.
    const Vec2 rest = now == m_Placed ? Vec2(now) - m_Applied : Vec2(now);
    m_Applied = Eased(SlideEase, m_Progress) * m_Way;
    m_Placed = Vec3(rest + m_Applied, now.z);
    node.SetLocalPosition(m_Placed);
}

void GivesWayBySliding::SlideBack() {
    m_Progress = 0;
    ForgetDwell();
    Place();
    FadeWords(1);
}

void GivesWayBySliding::Restore() {
    std::erase(SystemOf<CanvasSystem>().Slides, this);
    SlideBack();
}

void GivesWayBySliding::FadeWords(float alpha) {
    if (!FadesWords) return;
    if (m_Words.empty() && alpha >= 1) return;
    if (m_Words.empty()) {
        for (const Ref<TextGraphic>& words : Node().GetComponentsInChildren<TextGraphic>(Search::All))
            m_Words.push_back(&words->Node().GetOrAddComponent<CanvasGroup>());
    }
    for (const Ref<CanvasGroup>& group : m_Words) {
        if (group) group->Alpha = alpha;
    }
    if (alpha >= 1) m_Words.clear();
}

}  // namespace engine
