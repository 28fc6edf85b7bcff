#include "engine/canvas/GivesWayToFocus.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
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
// Places beside the interface that a covered label tries, each pushed out of one more piece of it.
constexpr size_t MostPlacesTried = 24;
// How far at a time a covered label slides along the cover toward what it belongs to, in screen points.
constexpr float SlideStep = 6;
// Of its size, how far a pointer reaches back over the label it points from, so that it reads as part of it.
constexpr float PointerOverlap = 0.2f;
// An owner is seen while any part of a grid this fine across it is seen whole, as large as its share of the owner on
// the screen and by the margin: its very corner, or a slit of it between a counter and the screen's edge, does not
// say what it is.
constexpr int OwnerParts = 4;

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
    if (viewer) isOver = IsOver(AtRest(Seen(*viewer), *viewer), *viewer);
    m_IsOver = isOver;
    GiveWay(isOver);
}

Rect GivesWay::Seen(const Camera& viewer) {
    Rect onScreen = Rect::Nothing();
    for (const Vec3& corner : (Area ? *Area : Node().GetOrAddComponent<RectTransform>()).WorldCorners())
        onScreen = onScreen.Including(Vec2(viewer.WorldToScreenPoint(corner)));
    return onScreen;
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
    fields.Optional("StepsAside", StepsAside);
    fields.Optional("StepsAsideFromBehind", StepsAsideFromBehind);
    fields.Optional("KeepsOffInterface", KeepsOffInterface);
    fields.Optional("Owner", Owner);
    fields.Optional("Pointer", Pointer);
}

Rect GivesWayToFigures::Seen(const Camera& viewer) {
    if (Area) return GivesWay::Seen(viewer);
    const Rect onScreen = Drawn(viewer);
    return onScreen.IsEmpty() ? GivesWay::Seen(viewer) : onScreen;
}

Rect GivesWayToFigures::Drawn(const Camera& viewer) {
    Rect onScreen = Rect::Nothing();
    if (!m_Graphics) m_Graphics = Node().GetComponentsInChildren<Graphic>(Search::All);
    for (const Ref<Graphic>& graphic : *m_Graphics) {
        if (!graphic || !graphic->IsActiveAndEnabled() || (Pointer && &graphic->Node() == &Pointer->Node())) continue;
        for (const Vec3& corner : graphic->Transform().WorldCorners())
            onScreen = onScreen.Including(Vec2(viewer.WorldToScreenPoint(corner)));
    }
    return onScreen;
}

Rect GivesWayToFigures::AtRest(const Rect& onScreen, const Camera& viewer) {
    m_Across = glm::normalize(viewer.Node().Right() * Vec3(1, 0, 1));
    m_Up = viewer.Node().Up();
    const Vec3 at = Node().Position();
    const Vec2 there(viewer.WorldToScreenPoint(at));
    m_PointsPerMetre = {Vec2(viewer.WorldToScreenPoint(at + m_Across)).x - there.x,
                        Vec2(viewer.WorldToScreenPoint(at + m_Up)).y - there.y};
    m_Screen = {Vec2(0), viewer.PixelSize()};
    m_OwnerShown.reset();
    m_OwnerSeen = Rect::Nothing();
    if (Owner) {
        for (const Vec3& corner : Owner->WorldCorners())
            m_OwnerSeen = m_OwnerSeen.Including(Vec2(viewer.WorldToScreenPoint(corner)));
    }
    m_PointerReach = 0;
    m_PointerRoom = Vec2(0);
    // As drawn unturned, so that the room kept for it does not change as it turns.
    const Ref<RectTransform> frame = Area ? Area : Node().GetComponent<RectTransform>();
    if (Pointer && frame && frame->Size().x > 0) {
        m_PointerReach = std::max(Pointer->Size().x, Pointer->Size().y) * onScreen.Width() / frame->Size().x;
        // The pointer stands by what is drawn of the label, which may be narrower than its frame.
        m_Drawn = Drawn(viewer);
        m_Drawn = m_Drawn.IsEmpty() ? Rect::Around(Vec2(0), onScreen.Size()) : m_Drawn.Moved(-onScreen.Center());
        const float slack = onScreen.Width() / 2 - std::max(-m_Drawn.Min.x, m_Drawn.Max.x);
        m_PointerRoom = {std::max(0.f, m_PointerReach * (1 - PointerOverlap) - slack),
                         m_PointerReach * (1 - PointerOverlap)};
    }
    if (const Ref<SceneObject> owner = Node().Parent()) {
        const Vec2 seen(viewer.WorldToScreenPoint(owner->Position()));
        if (!Owner) m_OwnerSeen = Rect::Around(seen, Vec2(1));
        const std::vector<Rect>& cover = SystemOf<CanvasSystem>().KeepsLabelsOff();
        if (m_Screen.Contains(seen) &&
            std::ranges::none_of(cover, [&](const Rect& part) { return part.Contains(seen); }))
            m_OwnerShown = seen;
    }
    m_IsOwnerSeen = Owner ? IsOwnerSeen(viewer) : m_OwnerShown.has_value();
    return onScreen.Moved(-m_Aside);
}

bool GivesWayToFigures::IsOwnerSeen(const Camera& viewer) const {
    // What hides the world, not what only keeps labels off: the owner is seen through words that have faded for it.
    const std::vector<Rect>& cover = SystemOf<CanvasSystem>().LastInterfaceCover();
    const Rect& area = Owner->LocalRect();
    const Vec2 partSize = m_OwnerSeen.Size() / static_cast<float>(OwnerParts);
    for (int across = 0; across < OwnerParts; ++across) {
        for (int up = 0; up < OwnerParts; ++up) {
            const Vec2 middle = (Vec2(across, up) + 0.5f) / static_cast<float>(OwnerParts);
            const Vec2 seen(viewer.WorldToScreenPoint(Owner->Node().LocalToWorld(Vec3(area.At(middle), 0))));
            const Rect part = Rect::Around(seen, partSize + 2 * Margin);
            const auto isOver = [&](const Rect& piece) { return !piece.Intersection(part).IsEmpty(); };
            if (m_Screen.Intersection(part) == part && std::ranges::none_of(cover, isOver)) return true;
        }
    }
    return false;
}

bool GivesWayToFigures::IsOver(const Rect& home, const Camera& viewer) const {
    m_Home = home;
    // Nearer or further on the floor: a tall figure's head is nearer the camera than a low label in front of its feet.
    const Vec3 forward = viewer.Node().Forward() * Vec3(1, 0, 1), at = Node().Position();
    Rect inTheWay = Rect::Nothing();
    for (const CanvasSystem::Figure& figure : SystemOf<CanvasSystem>().Figures()) {
        const bool isInFront = glm::dot(figure.Feet - at, forward) < 0;
        if ((isInFront || StepsAsideFromBehind) && !home.Intersection(figure.OnScreen).IsEmpty())
            inTheWay = inTheWay.Including(figure.OnScreen);
    }
    Vec2 wanted(0);
    if (StepsAside && !inTheWay.IsEmpty()) {
        const float left = inTheWay.Min.x - Margin - home.Max.x, right = inTheWay.Max.x + Margin - home.Min.x;
        // The side it already stands on, unless the other is much nearer, so that it does not hop from side to side.
        const float kept = m_Aside.x < 0 ? left : right, other = m_Aside.x < 0 ? right : left;
        wanted.x = m_Aside.x != 0 && std::abs(kept) < std::abs(other) + home.Width() / 2
                       ? kept
                       : (std::abs(left) < std::abs(right) ? left : right);
    }
    // Moved, it may show its pointer, which needs room too.
    const Vec2 room = Vec2(Margin / 2) + (wanted != Vec2(0) ? m_PointerRoom : Vec2(0));
    if (KeepsOffInterface && !IsClear(home.Moved(wanted), room))
        wanted = ClearOfInterface(home, wanted).value_or(wanted);
    m_Wanted = wanted;
    return wanted != Vec2(0);
}

bool GivesWayToFigures::IsClear(const Rect& onScreen) const {
    // Half the margin is enough here, so that a label placed a margin clear counts as clear, rounding and all.
    return IsClear(onScreen, Vec2(Margin / 2));
}

bool GivesWayToFigures::IsClear(const Rect& onScreen, Vec2 room) const {
    const Rect inside{m_Screen.Min + room, m_Screen.Max - room};
    return inside.Including(onScreen) == inside &&
           std::ranges::none_of(SystemOf<CanvasSystem>().KeepsLabelsOff(), [&](const Rect& part) {
               return !onScreen.Intersection({part.Min - room, part.Max + room}).IsEmpty();
           });
}

std::optional<Vec2> GivesWayToFigures::ClearOfInterface(const Rect& home, Vec2 shift) const {
    // A label whose place is off the screen is not brought in: the player would look for its owner there.
    // Nor is one whose owner is nowhere in sight: the player would not know what it stands for.
    if (!m_Screen.Contains(home.Center()) || !m_IsOwnerSeen) return std::nullopt;
    // By the side of the cover nearest its owner: a price over its pad, or by the button that hides the pad, is read as
    // the pad's, where one on the far side of the cover would stand over the next thing there.
    const Vec2 owner = m_OwnerSeen.IsEmpty() ? home.Center() : m_OwnerSeen.Center();
    // A place on the far side of a piece of the interface from its owner, as below the guidance line from a pad above
    // it, reads as the price of whatever it stands over there: one beside the piece is taken first, even if further.
    const std::vector<Rect>& cover = SystemOf<CanvasSystem>().KeepsLabelsOff();
    const auto isAcrossFromOwner = [&](const Rect& there) {
        const auto isBetween = [&](const Rect& part, int axis) {
            const int other = 1 - axis;
            const bool isInLine = owner[other] >= part.Min[other] && owner[other] <= part.Max[other] &&
                                  there.Max[other] > part.Min[other] && there.Min[other] < part.Max[other];
            return isInLine && ((there.Max[axis] <= part.Min[axis] && owner[axis] >= part.Max[axis]) ||
                                (there.Min[axis] >= part.Max[axis] && owner[axis] <= part.Min[axis]));
        };
        return std::ranges::any_of(cover, [&](const Rect& part) { return isBetween(part, 0) || isBetween(part, 1); });
    };
    // Stepping aside for a figure, a sign over a character keeps off the character himself, between its place and his
    // feet: pushed off a button down beside him, the bubble over the courier hid him from the cook who came up behind
    // him. Only then: what has no figure to make way for is read nearest its place, over its owner as much as beside.
    Rect bearer = Rect::Nothing();
    if (!Owner && m_OwnerShown && shift != Vec2(0) && home.Min.y > m_OwnerShown->y) {
        const float half = home.Height() / 2;
        bearer = {{m_OwnerShown->x - half, m_OwnerShown->y}, {m_OwnerShown->x + half, home.Min.y}};
    }
    struct Found {
        Place At;
        float Cost;
    };
    // Pushed out of one piece after another, by `margin`, then along the edge of the piece toward its owner, step by
    // step while it stays clear: pushed out of a long piece such as the guidance line, it would otherwise stand where
    // it was pushed out, however far along from its pad. Over its owner, only places that show no pointer count.
    const auto search = [&](Vec2 margin, bool isOverOwner) -> std::optional<Vec2> {
        const Rect inside{m_Screen.Min + margin, m_Screen.Max - margin};
        const auto intoScreen = [&](const Rect& at) {
            return glm::max(inside.Min - at.Min, Vec2(0)) - glm::max(at.Max - inside.Max, Vec2(0));
        };
        const auto isClear = [&](const Rect& there) {
            return IsClear(there, margin - Vec2(Margin / 2)) && !(isOverOwner && ShowsPointerAt(there)) &&
                   there.Intersection(bearer).IsEmpty();
        };
        std::vector<Place>& tried = m_Tried;
        tried.assign(1, {shift + intoScreen(home.Moved(shift)), -1});
        std::optional<Found> best;
        for (size_t i = 0; i < tried.size() && i < MostPlacesTried; ++i) {
            const Vec2 at = tried[i].Shift;
            const Rect there = home.Moved(at);
            if (IsClear(there, margin - Vec2(Margin / 2))) {
                if (!isClear(there)) continue;
                // Where it stands already, unless another place is much nearer its owner, so that it does not hop.
                const bool isHop = m_Aside != Vec2(0) && glm::distance(at, m_Aside) > home.Width() / 2;
                const float cost = glm::distance(there.Center(), owner) + (isHop ? home.Width() / 2 : 0) +
                                   (isAcrossFromOwner(there) ? home.Width() : 0);
                if (!best || cost < best->Cost) best = Found{tried[i], cost};
                continue;
            }
            const auto under = std::ranges::find_if(cover, [&](const Rect& part) {
                return !there.Intersection({part.Min - margin, part.Max + margin}).IsEmpty();
            });
            if (under == cover.end()) continue;
            const Rect part{under->Min - margin, under->Max + margin};
            for (const Vec2& push : {Vec2(part.Max.x - there.Min.x, 0), Vec2(part.Min.x - there.Max.x, 0),
                                     Vec2(0, part.Max.y - there.Min.y), Vec2(0, part.Min.y - there.Max.y)}) {
                Vec2 next = at + push;
                next += intoScreen(home.Moved(next));
                if (std::ranges::none_of(tried, [&](const Place& seen) { return glm::distance(seen.Shift, next) < 1; }))
                    tried.push_back({next, push.x != 0 ? 1 : 0});
            }
        }
        if (!best) return std::nullopt;
        Vec2 at = best->At.Shift;
        if (best->At.Along < 0) return at;
        const int axis = best->At.Along;
        const float way = owner[axis] - home.Moved(at).Center()[axis];
        const float step = std::copysign(SlideStep, way);
        for (float slid = SlideStep; slid <= std::abs(way); slid += SlideStep) {
            Vec2 next = at;
            next[axis] += step;
            if (!isClear(home.Moved(next))) break;
            at = next;
        }
        return at;
    };
    // Moved, it may show its pointer, which needs the room too, as far as it stands out of the frame.
    const std::optional<Vec2> found = search(Margin + m_PointerRoom, false);
    if (found && !ShowsPointerAt(home.Moved(*found))) return found;
    // Away from its pad, it would point back from afar. Over the pad it shows no pointer and needs only its margin: a
    // price whose pad lies in a nook between a button and the guidance line is read there, over the pad, rather than
    // far down the screen.
    if (Owner && m_PointerRoom != Vec2(0) && m_OwnerShown) {
        if (const std::optional<Vec2> over = search(Vec2(Margin), true)) return over;
    }
    return found;
}

bool GivesWayToFigures::ShowsPointerAt(const Rect& drawn) const {
    // Beside a button that hides the middle of its pad, it points there too: the corner of the pad that is seen beside
    // the button does not say whose price it is.
    return !m_OwnerSeen.IsEmpty() && !drawn.Contains(m_OwnerSeen.Center()) &&
           (drawn.Intersection(m_OwnerSeen).IsEmpty() || !m_OwnerShown);
}

void GivesWayToFigures::GiveWay(bool) {
    if (!m_Rest) m_Rest = Node().LocalPosition();
    // Out from under the interface at once, as it would not be drawn meanwhile; aside of figures and back, eased.
    const bool isHidden = KeepsOffInterface && !IsClear(m_Home.Moved(m_Aside));
    const Vec2 gap = m_Wanted - m_Aside;
    const float step = Time::UnscaledDelta() * AsideSpeed, length = glm::length(gap);
    if (length <= step || (isHidden && IsClear(m_Home.Moved(m_Wanted))))
        m_Aside = m_Wanted;
    else
        m_Aside += gap * (step / length);
    PointAtOwner(m_Home.Moved(m_Aside));
    // Moved only when it moves: a moved label is laid out and drawn anew.
    if (m_Aside == Vec2(0) || m_PointsPerMetre.x <= 0 || m_PointsPerMetre.y <= 0) {
        if (Node().LocalPosition() != *m_Rest) Node().SetLocalPosition(*m_Rest);
        return;
    }
    const Ref<SceneObject> parent = Node().Parent();
    const Vec3 rest = parent ? parent->LocalToWorld(*m_Rest) : *m_Rest;
    const Vec3 aside = rest + m_Across * (m_Aside.x / m_PointsPerMetre.x) + m_Up * (m_Aside.y / m_PointsPerMetre.y);
    if (Node().Position() != aside) Node().SetPosition(aside);
}

void GivesWayToFigures::PointAtOwner(const Rect& drawn) {
    if (!Pointer) return;
    bool isAway = m_Aside != Vec2(0) && ShowsPointerAt(drawn);
    const Ref<RectTransform> frame = Area ? Area : Node().GetComponent<RectTransform>();
    isAway = isAway && frame && drawn.Width() > 0 && frame->Size().x > 0;
    // From the middle of the label out to its edge on the way to the owner, and half the pointer beyond.
    const Vec2 way = isAway ? Normalized(m_OwnerSeen.Center() - drawn.Center()) : Vec2(0);
    const Vec2 half = glm::max(glm::abs(m_Drawn.Min), glm::abs(m_Drawn.Max));
    const float toEdge = std::min(way.x != 0 ? half.x / std::abs(way.x) : half.x + half.y,
                                  way.y != 0 ? half.y / std::abs(way.y) : half.x + half.y);
    const Vec2 out = way * (toEdge + m_PointerReach * (0.5f - PointerOverlap));
    // Over the interface, the pointer would keep the whole label from being drawn; on its way there, it is left out.
    isAway = isAway && IsClear(Rect::Around(drawn.Center() + out, Vec2(m_PointerReach)));
    if (Pointer->Node().IsActiveSelf() != isAway) Pointer->Node().SetActive(isAway);
    if (!isAway) return;
    const Vec2 at = out * (frame->Size().x / drawn.Width());
    if (Pointer->AnchoredPosition() != at) Pointer->SetAnchoredPosition(at);
    const float degrees = glm::degrees(std::atan2(way.y, way.x)) - 90;
    if (Pointer->Node().LocalEulerAngles().z != degrees) Pointer->Node().SetLocalEulerAngles({0, 0, degrees});
}

void GivesWayToFigures::Restore() {
    if (Pointer) Pointer->Node().SetActive(false);
    m_Aside = m_Wanted = Vec2(0);
    if (m_Rest) Node().SetLocalPosition(*m_Rest);
}

}  // namespace engine
