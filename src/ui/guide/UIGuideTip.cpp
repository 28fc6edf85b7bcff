#include "ui/guide/UIGuideTip.h"

#include <limits>

#include "world/pickups/AdRewardEntity.h"

#include "characters/common/PathMove.h"
#include "characters/customer/CustomerEntity.h"
#include "characters/player/ClientCharacterEntity.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "game/common/GameEvents.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/camera/GoalPointer.h"
#include "game/shell/Lauch.h"
#include "progression/orders/SpecialOrderManager.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuide.h"
#include "ui/orders/UISpecialOrder.h"
#include "world/model/DataWorld.h"
#include "world/pickups/AdRewardEntity.h"

namespace game {
namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;
// In the canvas's units.
constexpr float NearEnough = 500;
// How far out from the player as drawn it stands, round the middle of him: as near as keeps it off him, a little
// clear of him. Where something stands there, it may stand nearer or further along its way instead, in steps, up to
// its reach: the clear place nearest to that is taken, or its usual place where none is clear. It stays beside him,
// for further out, near the edge, it would read as a second arrow at the edge, while over a table it is still his.
constexpr float ArrowGap = 10;
constexpr float OrbitReach = 80;
constexpr float FurthestOrbitReach = 160;
constexpr float OrbitStep = 10;
// How far round the player, in world units, what stands on the floor is looked at: as far as the arrow's orbits reach.
constexpr float ThingsReach = 5;
// Of a solid that the arrow keeps off, the most that its footprint reaches from its middle either way: furniture, not
// the walls.
constexpr float FurnitureReach = 2;
// How far from the player, in world units, the furniture that the arrow at the edge keeps off is looked for: as far as
// the screen shows round him.
constexpr float InViewReach = 14;
// Of what must be seen of a tip's place, in world units, without which an arrow points: its pad or ring with its price,
// and the sign that hangs over it, sunk as far as it goes, unless that is drawn already. A player who stands on the
// pad under its sign is not pointed at.
constexpr float GoalReach = 1;
// Of the place's middle, which the view leans out at least, where it can not lean out the whole of it: a pad that a
// button cuts is seen by its middle, with the sign over it.
constexpr float MiddleReach = 0.5f;
constexpr float PadHeight = 0.5f;
constexpr float SignHeight = 2.1f;
// Half the width of the sign itself, of its height.
constexpr float SignBreadth = 0.4f;
// The cook as drawn, with his hat: his body that meets the world is lower.
constexpr float FigureHeight = 2;
// A height over the floor at which whatever stops the cook stands: above what he steps over, below a low wall's top.
constexpr float BodyHeight = 0.6f;
// How near the place a way must end to count as leading there: one that stops further off, short of a fence, leads
// nowhere, and the arrow points straight. A station's middle lies within its body.
constexpr float WayEndReach = 2.5f;
// How finely the way there is followed, in world units, to find how far along it he can walk straight.
constexpr float WayStep = 0.25f;
// How long the spot of the arrow beside the player must have been clear before it is drawn again, so that it does not
// blink while it orbits along the edge of a button.
constexpr float ArrowSettleSeconds = 0.3f;
// How far a push straight at the place is followed, in world units, to find whether it slides him past what stands in
// the straight line, and how much of that it must bring him nearer: past a chair he goes on almost straight, while
// along a wall he gains little and then stops in its corner.
constexpr float StraightWalk = 4;
constexpr float LeastStraightProgress = 0.6f;
// How near him, in world units, the bends that he walks to straight may end and still be only a step round the table
// and chairs he stands at.
constexpr float StepAside = 2;
// How much further than the straight line a push may carry him, sliding past what he meets, to count as bringing him
// straight there.
constexpr float MostSlide = 0.2f;
// How near him, in world units, the bend he is led to may lie and still be only the chair or table he stands by to
// slide past, and how far along the way the arrow may then point past that bend. A bend further off turns round what
// stands there, a rope or a wall's end, and is pointed at.
constexpr float NearBend = 3;
constexpr float LookAhead = 2.5f;
// Led round a bend, how far beyond it, as a share of the way there on the screen and an arrow's length more, what the
// arrow beside the player points at counts as standing at the bend, and how far it may turn off that, in steps of so
// many degrees.
constexpr float BendOvershoot = 1.3f;
constexpr float MostTurnOff = 40;
constexpr float TurnOffStep = 2;
// How far from the straight line to a near place the way there must turn for the arrow beside the player to show it.
constexpr float LedAsideDegrees = 45;
// How far from the arrow at the edge the arrow beside the player, led round a wall, must point to be drawn with it,
// both from the way it points and from the way to it: less, and the two would read as two arrows to the same place.
constexpr float LedAwayDegrees = 20;
// How far from a goal in view, in the arrow's widths, a marker of the place still reads as marking it.
constexpr float MarkerReach = 3;
// Around the words of the line, in the canvas's units: the widest line then still keeps clear of the side buttons.
constexpr Vec2 BackingPadding{22, 10};
// Where the player may be seen while the view leans, in fractions of the form's width: the middle, where he is still
// seen as the one the view follows, well clear of the buttons down the sides.
constexpr float FreeMiddleLow = 0.15f;
constexpr float FreeMiddleHigh = 0.85f;
// What he stands at, a counter or an oven, is drawn in front of him, down to about this much of the floor before his
// feet in world units: its top, its front and his stack on it. While the view leans down, that is kept above the bottom
// row of buttons too, by a margin in the canvas's units, as what he works at is not seen under a button.
constexpr float FloorBeforeHim = 2;
constexpr float BottomRowMargin = 24;
// Of the form's height, from its foot, where the buttons along the bottom begin: what begins below this is of the
// bottom row.
constexpr float BottomRowReach = 0.25f;

// Where a rectangle of the interface, or a part of it in its own units, is seen, in screen points.
Rect OnScreen(const RectTransform& rect, const Rect& part) {
    Rect seen = Rect::Nothing();
    for (const Vec2& corner : part.Corners())
        seen =
            seen.Including(Vec2(UIComponent::UICamera->WorldToScreenPoint(rect.Node().LocalToWorld(Vec3(corner, 0)))));
    return seen;
}

Rect OnScreen(const RectTransform& rect) {
    return OnScreen(rect, rect.LocalRect());
}

// A pointer at the edge glides along it to where it now belongs, but appears there, and jumps where gliding would take
// it under the HUD. Before it is shown.
void GlideTo(RectTransform& pointer, Vec2 place, std::span<const Rect> cover) {
    const Vec2 glide = Lerp(pointer.AnchoredPosition(), place, 0.5f);
    const bool canGlide =
        pointer.Node().IsActiveSelf() && !IsUnder(cover, Rect::Around(glide, Vec2(glm::length(pointer.Size()))));
    pointer.SetAnchoredPosition(canGlide ? glide : place);
}

}  // namespace

void UIGuideTip::AddMessage(GuideTipData* tip) {
    if (tip && std::ranges::count(guideTipDataList, tip, &Ref<GuideTipData>::Get) == 0) guideTipDataList.push_back(tip);
}

void UIGuideTip::RemoveMessage(GuideTipData* tip) {
    std::erase(guideTipDataList, tip);
}

void UIGuideTip::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    lb = Node().GetComponentInChildren<CustomLabel>(Search::All);
    if (BindComponent->EdgeArrow) m_EdgeSprite = BindComponent->EdgeArrow->Node().GetComponent<Image>()->Sprite;
    if (const Ref<RectTransform> pointer = BindComponent->OrderPointer) {
        for (SceneObject* child : pointer->Node().Children()) {
            if (const Ref<RectTransform> part = child->GetComponent<RectTransform>())
                m_OrderPointerParts.emplace_back(part, part->AnchoredPosition());
        }
    }
}

void UIGuideTip::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Subscribe({this, &UIGuideTip::OnTipChanged});
    Tween::Scale(lb->Node(), PulseScale, PulseSeconds).Yoyo().OwnedBy(*this);
    Hold([this] { lb->Node().SetLocalScale(Vec3(1)); });
    ShowText("");
    clientCharacterEntity = nullptr;
}

void UIGuideTip::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    guideTipDataList.clear();
}

void UIGuideTip::OnTipChanged(const ChangeGuideTipEventArg& e) {
    e.IsAdd ? AddMessage(e.GuideTipData) : RemoveMessage(e.GuideTipData);
}

void UIGuideTip::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    // Every tip points at a place in the world, so over any page or dialog its line and arrows would seem to speak of
    // the page; that holds while the guide's hand leads into the page too, as its hole is not the tip's place.
    // Nor under the guide's own mask, whose hand leads to a control while the world beneath is dimmed.
    const Ref<UIGuide> guide = Lauch::UI->GetUIForm<UIGuide>();
    const bool isBack = Lauch::UI->IsCovered(*UIForm()) || (guide && guide->PointsInto());
    StandBack(isBack);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // A tip that was released without being removed has nothing more to say.
    std::erase(guideTipDataList, nullptr);
    const GuideTipData* tip = guideTipDataList.empty() ? nullptr : guideTipDataList.front().Get();
    ShowText(tip ? tip->Msg : std::string_view());
    FitBacking();
    if (!clientCharacterEntity) clientCharacterEntity = Lauch::Entity->GetEntity<ClientCharacterEntity>();
    // While the view looks elsewhere, at the pads that Builds shows or at what a step reveals, the player is not where
    // the arrows would lead from, and one drawn over what is shown would seem to mean it.
    const bool isViewAway = !Lauch::Cinema->CanMove();
    if (!isViewAway) FindCover();
    const bool isLeaned = !isBack && !isViewAway && clientCharacterEntity && LeanToShowWhatIsLedTo(tip, *camera);
    // Where the view can not lean the tip's place out from under the line, the line lets it be seen through it, and
    // while faded is no part of the interface over it: the player, who has read the line, sees where to go, with the
    // arrow over it. Where it can, the line stays whole, as words half seen through a sign are hard to read.
    if (tip && !isBack && !isLeaned) SystemOf<CanvasSystem>().AddFocus(GoalArea(tip->FollowPos, true, *camera));
    const bool isFar = tip && clientCharacterEntity && !isViewAway && AimArrow(tip->FollowPos, *camera);
    BindComponent->jiantou->Node().SetActive(isFar);
    // A place that can not be seen whole, with its sign, in the free part of the screen, under a button or off it, is
    // pointed at from the free edge nearest to it, which says where it lies (once its sign is drawn, a pad that the
    // edge cuts is seen). The arrow beside the player then gives way while it points about the same way: standing at
    // the edge along the way it would point, the one at the edge would seem to be what it points out. Where the way
    // there leads round a wall, the edge says where the place lies and only the arrow beside him says where to walk,
    // so both are drawn, the one at the edge faint, as a marker of the place, while the one beside him is, so that he
    // has one arrow to follow.
    // But where only the sign over the place gives way, to a button above it, the pad itself in plain view, and the
    // marker can not stand where the sign would hang, it says nothing that the pad does not: set down as near as there
    // was room, often by a station on the way, it marked that, as the oven's ring below the pad behind the worktable,
    // which players took for where to go, or, walked in clear of the tables, stood alone on the floor as a mark on it.
    // There the arrow beside him leads alone. Where the marker stands far off, the pad is in plain view by its middle:
    // the edge of a pad between the counters and the line reaches under one or the other.
    const Ref<RectTransform> edge = BindComponent->EdgeArrow;
    bool isHidden = tip && edge && !isViewAway && AimEdgeArrow(*tip, *camera);
    if (isHidden && isFar && m_IsMarkerOffThePadInView && IsLedAwayFromTheEdge(*edge)) isHidden = false;
    if (edge) edge->Node().SetActive(isHidden);
    const bool isLedAway = isFar && isHidden && IsLedAwayFromTheEdge(*edge);
    if (isFar) ShowArrow(realElapseSeconds, isHidden && !isLedAway);
    AimOrderPointer(tip, isViewAway, *camera);
    if (!isHidden) return;
    const bool isBesideDrawn = isLedAway && BindComponent->jiantou->Node().GetComponent<Image>()->Color.a > 0;
    Image& marker = *edge->Node().GetComponent<Image>();
    marker.Color.a = isBesideDrawn ? BindComponent->LedRoundEdgeOpacity : 1;
    const Sprite& ledRound = BindComponent->LedRoundEdgeSprite;
    // Its shape holds while the arrow beside him gives way a moment to a bubble: an arrow that appeared at the edge
    // then would point him into the wall.
    marker.Sprite = isLedAway && ledRound ? ledRound : m_EdgeSprite;
}

bool UIGuideTip::IsLedAwayFromTheEdge(const RectTransform& edge) const {
    if (!m_IsLedRound) return false;
    // Away from where it stands, and from where it points: at the side of the screen it stands off the line to the
    // place, and an arrow beside him that points as it does would read as a second one.
    const float turned = glm::radians(edge.Node().LocalEulerAngles().z);
    const Vec2 edgeWay(-std::sin(turned), std::cos(turned));
    const float least = std::cos(glm::radians(LedAwayDegrees));
    return glm::dot(Normalized(edge.AnchoredPosition() - m_ArrowFrom), m_ArrowWay) < least &&
           glm::dot(edgeWay, m_ArrowWay) < least;
}

void UIGuideTip::ShowText(std::string_view key) {
    if (key.empty()) {
        lb->SetText("");
    } else if (key != m_ShownKey) {
        lb->SetText(Lauch::Localization->GetString(key));
    }
    m_ShownKey = key;
}

void UIGuideTip::FitBacking() {
    const Ref<RectTransform> backing = BindComponent->Backing;
    const Ref<Label> label = lb->Node().GetComponent<Label>();
    if (!backing || !label) return;
    const Vec2 words = label->Layout().RenderedSize();
    backing->Node().SetActive(!label->Text.empty() && words.x > 0);
    const RectTransform& line = *lb->Node().GetComponent<RectTransform>();
    backing->SetAnchoredPosition(line.AnchoredPosition());
    backing->SetSize(words + 2.f * BackingPadding);
}

Rect UIGuideTip::Figure(const Camera& camera) const {
    return clientCharacterEntity ? FigureOf(clientCharacterEntity->Node(), camera) : Rect::Nothing();
}

Rect UIGuideTip::FigureOf(const SceneObject& character, const Camera& camera) {
    const Ref<CapsuleCollider> body = character.GetComponent<CapsuleCollider>();
    if (!body) return Rect::Nothing();
    const Cylinder shape = body->WorldShape();
    const Vec3 reach(shape.Radius, 0, shape.Radius);
    const Vec3 feet(shape.Center.x, shape.Bottom, shape.Center.y);
    return CanvasSystem::BoxOnScreen(camera, feet - reach,
                                     feet + reach + Axis::Up * std::max(shape.Top - shape.Bottom, FigureHeight));
}

Rect UIGuideTip::GoalArea(const Vec3& place, bool isSignShown, const Camera& camera) const {
    const Vec3 reach(GoalReach, 0, GoalReach);
    return CanvasSystem::BoxOnScreen(camera, place - reach,
                                     place + reach + Axis::Up * (isSignShown ? PadHeight : SignHeight));
}

Rect UIGuideTip::SignArea(const Vec3& place, const Camera& camera) const {
    const Vec2 foot(camera.WorldToScreenPoint(place + Axis::Up * PadHeight));
    const Vec2 top(camera.WorldToScreenPoint(place + Axis::Up * SignHeight));
    const float reach = SignBreadth * glm::distance(foot, top);
    return Rect::Nothing().Including(foot - Vec2(reach, 0)).Including(top + Vec2(reach, 0));
}

Rect UIGuideTip::OnForm(const Rect& onScreen) const {
    const RectTransform& form = FormRect();
    return Rect::Nothing()
        .Including(form.ScreenToLocal(onScreen.Min, *UIComponent::UICamera))
        .Including(form.ScreenToLocal(onScreen.Max, *UIComponent::UICamera));
}

bool UIGuideTip::AimArrow(const Vec3& place, const Camera& camera) {
    const auto onForm = [&](const Vec3& point) {
        return FormRect().ScreenToLocal(camera.WorldToScreenPoint(point), *UIComponent::UICamera);
    };
    const Vec2 player = onForm(clientCharacterEntity->Node().Position());
    const Vec2 toPlace = onForm(place) - player;
    const Vec3 heading = WayTo(place);
    m_IsLedRound = heading != place;
    const Vec2 way = onForm(heading) - player;
    // A near place is seen with its own arrow over it. But where a rope or a counter between leads the way there off
    // to the side, walking at it would only meet that, and this arrow alone says where to go round.
    // But a chair between is none: pushed at the place he slides past it, or comes into the place's touch over it.
    const bool isLedAside = m_IsLedRound &&
                            glm::dot(Normalized(way), Normalized(toPlace)) < std::cos(glm::radians(LedAsideDegrees)) &&
                            !IsPushedIntoTheTouchOf(place);
    if (glm::length(toPlace) <= NearEnough && !isLedAside) return false;

    RectTransform& arrow = *BindComponent->jiantou;
    const Rect figure = OnForm(Figure(camera));
    m_ArrowFrom = figure.IsEmpty() ? player : figure.Center();
    m_ArrowWay = Normalized(way);
    if (m_IsLedRound) m_ArrowWay = TurnedOffWhatStandsAtTheBend(onForm(heading));
    arrow.Node().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(m_ArrowWay.y, m_ArrowWay.x)) - 90});
    // As it is drawn, turned.
    const Vec2 across = glm::abs(m_ArrowWay), drawn = arrow.Size();
    const Vec2 size(drawn.x * across.y + drawn.y * across.x, drawn.x * across.x + drawn.y * across.y);
    const Rect screen = FormRect().LocalRect();
    // How much of it the things would cover; a place not whole on the screen is no place for it.
    const auto coveredAt = [&](float orbit, std::span<const Rect> things) {
        const Rect at = Rect::Around(m_ArrowFrom + m_ArrowWay * orbit, size);
        if (screen.Intersection(at) != at) return std::numeric_limits<float>::max();
        float covered = 0;
        for (const Rect& thing : things) {
            const Rect both = thing.Intersection(at);
            if (!both.IsEmpty()) covered += both.Size().x * both.Size().y;
        }
        return covered;
    };
    const auto isOverHim = [&](float orbit) {
        return !figure.Intersection(Rect::Around(m_ArrowFrom + m_ArrowWay * orbit, size)).IsEmpty();
    };
    float nearest = 0;
    while (nearest < glm::length(screen.Size()) && isOverHim(nearest)) nearest += OrbitStep;
    // The clear place nearest to its usual one. Where none is, the nearest clear of the labels and the HUD at least,
    // over the furniture and a little further out: over a label it is not drawn at all, and a cook held against a
    // worktable by the pad that he pushed at, its price beside him, was then left with no arrow to lead him round.
    // Where none is either, the usual one.
    const float usual = nearest + ArrowGap;
    const auto clearOf = [&](std::span<const Rect> things, float reach) {
        const float furthest = nearest + reach;
        const auto isClear = [&](float orbit) {
            return orbit >= nearest && orbit <= furthest && coveredAt(orbit, things) == 0;
        };
        if (isClear(usual)) return std::optional(usual);
        for (float off = OrbitStep; usual - off >= nearest || usual + off <= furthest; off += OrbitStep) {
            if (isClear(usual - off)) return std::optional(usual - off);
            if (isClear(usual + off)) return std::optional(usual + off);
        }
        return std::optional<float>();
    };
    std::optional<float> orbit = clearOf(m_Things, OrbitReach);
    if (!orbit) {
        m_Hiders = m_Labels;
        for (const Rect& part : SystemOf<CanvasSystem>().ArrowCover()) m_Hiders.push_back(OnForm(part));
        orbit = clearOf(m_Hiders, FurthestOrbitReach);
    }
    arrow.SetAnchoredPosition(Lerp(arrow.AnchoredPosition(), m_ArrowFrom + m_ArrowWay * orbit.value_or(usual), 0.5f));
    return true;
}

Vec2 UIGuideTip::TurnedOffWhatStandsAtTheBend(Vec2 bend) const {
    const Vec2 drawn = BindComponent->jiantou->Size();
    const float arrowLength = std::max(drawn.x, drawn.y);
    const float far = glm::distance(m_ArrowFrom, bend) * BendOvershoot + arrowLength;
    // Whether a ray from where the arrow stands, by his middle, meets the thing that way within `far`.
    const auto meetsWithin = [&](Vec2 way, const Rect& thing, float reach) {
        float enter = 0, leave = reach;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(way[axis]) < 1e-6f) {
                if (m_ArrowFrom[axis] < thing.Min[axis] || m_ArrowFrom[axis] > thing.Max[axis]) return false;
                continue;
            }
            float t0 = (thing.Min[axis] - m_ArrowFrom[axis]) / way[axis];
            float t1 = (thing.Max[axis] - m_ArrowFrom[axis]) / way[axis];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
        }
        return enter <= leave;
    };
    const auto meets = [&](Vec2 way, const Rect& thing) { return meetsWithin(way, thing, far); };
    const auto meetsShortOf = [&](Vec2 way, const Rect& thing) {
        return meetsWithin(way, thing, glm::distance(m_ArrowFrom, bend));
    };
    std::vector<const Rect*> inTheWay;
    for (const Rect& thing : m_Furniture) {
        const Rect round = thing.Inset({-arrowLength, -arrowLength, -arrowLength, -arrowLength});
        // Headed past a bend that a push slides him round, what he slides round stands short of where it points.
        const bool isAtTheBend = round.Contains(bend) || (m_Way.IsPastTheBend && meetsShortOf(m_ArrowWay, thing));
        if (!thing.Contains(m_ArrowFrom) && isAtTheBend && meets(m_ArrowWay, thing)) inTheWay.push_back(&thing);
    }
    if (inTheWay.empty()) return m_ArrowWay;
    const auto isClear = [&](Vec2 way) {
        return std::ranges::none_of(inTheWay, [&](const Rect* thing) { return meets(way, *thing); });
    };
    const auto turned = [&](float degrees) {
        const float angle = glm::radians(degrees), c = std::cos(angle), s = std::sin(angle);
        return Vec2(m_ArrowWay.x * c - m_ArrowWay.y * s, m_ArrowWay.x * s + m_ArrowWay.y * c);
    };
    // Away from the middle of what it meets first, as the way goes round it.
    const Vec2 middle = inTheWay.front()->Center() - m_ArrowFrom;
    const float away = m_ArrowWay.x * middle.y - m_ArrowWay.y * middle.x > 0 ? -1.f : 1.f;
    for (float degrees = TurnOffStep; degrees <= MostTurnOff; degrees += TurnOffStep) {
        if (const Vec2 way = turned(away * degrees); isClear(way)) return way;
    }
    return m_ArrowWay;
}

Vec3 UIGuideTip::WayTo(const Vec3& place) {
    Navigation& paths = SystemOf<Navigation>();
    const NavGrid* grid = paths.Grid();
    const Ref<CharacterController> body = clientCharacterEntity->Node().GetComponent<CharacterController>();
    if (!grid || !body) return place;
    const Vec3 here = clientCharacterEntity->Node().Position();
    const Way asked{grid->NodeAt(here), place, paths.Version()};
    if (asked.From == m_Way.From && asked.Goal == m_Way.Goal && asked.GridVersion == m_Way.GridVersion) {
        return m_Way.Heading;
    }
    m_Way = asked;
    m_Way.Heading = place;
    paths.FindPath(here, place, PlayersPenalties(), m_WayCorners);
    if (m_WayCorners.empty() || glm::distance(OnFloor(m_WayCorners.back()), OnFloor(place)) > WayEndReach) {
        return place;
    }
    // The walkers' paths keep closer to solids than his body can come, so whether he can walk straight is judged with
    // his body, up to where the way ends: a station's middle lies within the station.
    const float radius = body->Radius - body->SkinWidth;
    if (body->ReachAlong(m_WayCorners.back() - here, radius, here.y + BodyHeight) >= 1) return place;
    // A chair or a table's corner that the straight line grazes is no reason to turn: pushed straight at the place,
    // he slides past it, as the controller leads a body round what it meets. Only where that push would hold him, or
    // carry him no nearer, against a wall, a counter's side or a rope, is he led round by the way.
    if (IsWalkedStraightTo(m_WayCorners.back(), *body)) return place;
    // The walkers' path bends a step round every chair and table corner it passes, so its first bends may lie aside of,
    // or even away from, the way he would take at a glance. He is led to the furthest bend that he can walk to
    // straight, sliding past what he meets as he would: past the chairs and the table's end, up to where the way turns
    // out of his sight, round what stands between. Beyond the last such bend, the furthest point of the way on that he
    // sees across open floor. Where even the first bend can not be walked to, as round a corner that he brushes, it is
    // still the way. Where the bends walked to are only a step round the chair or table end he stands at, the way on
    // from them is followed as far as he walks straight, sliding past that: pointed along the step, the arrow would
    // lead aside of a place in plain sight.
    const auto isBehind = [&](const Vec3& point) { return glm::distance(OnFloor(point), OnFloor(here)) <= radius; };
    const auto bend = std::ranges::find_if_not(m_WayCorners, isBehind);
    if (bend != m_WayCorners.end()) m_Way.Heading = *bend;
    const auto isSeen = [&](const Vec3& point) {
        return body->ReachAlong(point - here, radius, here.y + BodyHeight) >= 1;
    };
    Vec3 from = here;
    for (const Vec3& corner : m_WayCorners) {
        if (isBehind(corner) || isSeen(corner) || IsWalkedStraightTo(corner, *body)) {
            if (!isBehind(corner)) m_Way.Heading = corner;
            from = corner;
            continue;
        }
        const bool isStepAside = glm::distance(OnFloor(m_Way.Heading), OnFloor(here)) < StepAside;
        const float length = glm::distance(OnFloor(from), OnFloor(corner));
        const int steps = std::max(1, static_cast<int>(std::ceil(length / WayStep)));
        for (int step = 1; step <= steps; ++step) {
            const Vec3 point = Lerp(from, corner, static_cast<float>(step) / static_cast<float>(steps));
            if (isBehind(point)) continue;
            if (!isSeen(point) && !(isStepAside && IsPushedTo(point, *body))) break;
            m_Way.Heading = point;
        }
        break;
    }
    LookPastTheBend(here, *body);
    return m_Way.Heading;
}

// A bend a step or two past the chair or table he stands by often lies at the foot of what the way then runs along, as
// the wall beyond a table: pointed at that bend, the arrow would send him into the wall, off the way on. Pushed at a
// point further along, he slides round the chair's corner and on along the wall, as a player steers at a glance; the
// arrow points at the furthest such point, up to a few steps past the bend, between the way there and the way on.
// Where no push brings him past the bend and well nearer that point, it points at the bend.
void UIGuideTip::LookPastTheBend(const Vec3& here, CharacterController& body) {
    if (m_Way.Heading == m_Way.Goal || glm::distance(OnFloor(m_Way.Heading), OnFloor(here)) > NearBend) return;
    std::vector<Vec3> way{here};
    way.insert(way.end(), m_WayCorners.begin(), m_WayCorners.end());
    // How far along the way from him a point on the floor lies, and how far aside of it.
    struct Along {
        float Walked = 0;
        float Aside = std::numeric_limits<float>::max();
    };
    const auto along = [&](const Vec3& point) {
        Along nearest;
        float walked = 0;
        for (size_t i = 1; i < way.size(); ++i) {
            const Vec2 from = OnFloor(way[i - 1]), leg = OnFloor(way[i]) - from;
            const float length = glm::length(leg);
            const float t =
                length > 0 ? std::clamp(glm::dot(OnFloor(point) - from, leg) / (length * length), 0.f, 1.f) : 0;
            const float aside = glm::distance(OnFloor(point), from + leg * t);
            if (aside < nearest.Aside) nearest = {walked + length * t, aside};
            walked += length;
        }
        return nearest;
    };
    const auto pointAt = [&](float walked) {
        for (size_t i = 1; i < way.size(); ++i) {
            const float length = glm::distance(OnFloor(way[i - 1]), OnFloor(way[i]));
            if (walked <= length) return Lerp(way[i - 1], way[i], length > 0 ? walked / length : 0);
            walked -= length;
        }
        return way.back();
    };
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i) length += glm::distance(OnFloor(way[i - 1]), OnFloor(way[i]));
    const float bend = along(m_Way.Heading).Walked;
    const float radius = body.Radius - body.SkinWidth;
    // Short of the way's end: the place itself he is not led to, or the arrow would say that nothing stands between.
    for (float ahead = std::min(bend + LookAhead, length - WayStep); ahead > bend + WayStep; ahead -= WayStep) {
        const Vec3 point = pointAt(ahead);
        const float far = glm::distance(OnFloor(here), OnFloor(point));
        const Vec3 pushed = body.WalkToward(point, far * (1 + MostSlide), WayStep);
        const Along reached = along(pushed);
        const bool isGained = far - glm::distance(OnFloor(pushed), OnFloor(point)) >= far * LeastStraightProgress;
        if (reached.Aside <= radius && reached.Walked > bend && isGained) {
            m_Way.Heading = point;
            m_Way.IsPastTheBend = true;
            return;
        }
    }
}

bool UIGuideTip::IsPushedIntoTheTouchOf(const Vec3& place) const {
    const Ref<CharacterController> body = clientCharacterEntity->Node().GetComponent<CharacterController>();
    const Ref<CapsuleCollider> feet = clientCharacterEntity->Node().GetComponent<CapsuleCollider>();
    if (!body || !feet) return false;
    const Vec3 here = clientCharacterEntity->Node().Position();
    const float far = glm::distance(OnFloor(here), OnFloor(place));
    const Vec2 reached = OnFloor(body->WalkToward(place, std::min(far, StraightWalk), WayStep));
    Physics& physics = SystemOf<Physics>();
    const float radius = feet->WorldShape().Radius;
    for (const BoxGrid::Entry* entry : physics.Near(OnFloor(place), 0)) {
        const bool isItsTouch = entry->Box->IsTrigger && entry->Shape.DistanceTo(OnFloor(place)) == 0;
        if (isItsTouch && physics.TouchDistance(*entry->Box, entry->Shape, reached) < radius) return true;
    }
    return false;
}

bool UIGuideTip::IsPushedTo(const Vec3& end, CharacterController& body) const {
    const Vec3 here = clientCharacterEntity->Node().Position();
    const float far = glm::distance(OnFloor(here), OnFloor(end));
    if (far > StraightWalk) return false;
    const Vec3 reached = body.WalkToward(end, far * (1 + MostSlide), WayStep);
    return glm::distance(OnFloor(reached), OnFloor(end)) <= body.Radius - body.SkinWidth;
}

bool UIGuideTip::IsWalkedStraightTo(const Vec3& end, CharacterController& body) const {
    const Vec3 here = clientCharacterEntity->Node().Position();
    const float far = glm::distance(OnFloor(here), OnFloor(end));
    const Vec3 reached = body.WalkToward(end, std::min(far, StraightWalk), WayStep);
    const float left = glm::distance(OnFloor(reached), OnFloor(end));
    if (far - left < std::min(far, StraightWalk) * LeastStraightProgress) return false;
    const float radius = body.Radius - body.SkinWidth;
    return left <= radius || body.ReachAlongFrom(reached, end - reached, radius, here.y + BodyHeight) >= 1;
}

void UIGuideTip::ShowArrow(float seconds, bool isEdgeArrowShown) {
    RectTransform& arrow = *BindComponent->jiantou;
    const Rect onScreen = OnScreen(arrow);
    const auto isClearOf = [&](const std::vector<Rect>& parts) {
        return std::ranges::none_of(parts, [&](const Rect& part) { return !part.Intersection(onScreen).IsEmpty(); });
    };
    // Over a button or the guidance line it would hide what it is drawn over, as a label in the world would; over a
    // bubble that says what holds up the queue, it would keep that from being read. It is then not drawn at once.
    // It lies over the joystick, though, which it was hidden under whenever it pointed down the screen.
    const CanvasSystem& canvases = SystemOf<CanvasSystem>();
    const bool isClear = !isEdgeArrowShown && isClearOf(canvases.ArrowCover()) && isClearOf(canvases.StandingLabels());
    m_ArrowClearFor = isClear ? m_ArrowClearFor + seconds : 0;
    float& alpha = arrow.Node().GetComponent<Image>()->Color.a;
    alpha = isClear && (alpha > 0 || m_ArrowClearFor >= ArrowSettleSeconds) ? 1 : 0;
}

void UIGuideTip::FindCover() {
    const CanvasSystem& canvases = SystemOf<CanvasSystem>();
    m_Cover.clear();
    for (const Rect& part : canvases.InterfaceCover()) m_Cover.push_back(OnForm(part));
    m_Labels.clear();
    for (const Rect& label : canvases.StandingLabels()) m_Labels.push_back(OnForm(label));
    const Ref<Camera> camera = Camera::Main();
    m_Guests.clear();
    Lauch::Entity->GetEntities<CustomerEntity>(
        [](const CustomerEntity& each) { return each.Node().IsActiveInHierarchy(); }, &m_Guests);
    for (const Ref<CustomerEntity>& guest : m_Guests) {
        const Rect figure = camera ? FigureOf(guest->Node(), *camera) : Rect::Nothing();
        if (!figure.IsEmpty()) m_Labels.push_back(OnForm(figure));
    }
    // A boost that lies in view is something to walk to as well: the arrow at the edge, laid on it, would hide it and
    // seem to point at it.
    m_Pickups.clear();
    Lauch::Entity->GetEntities<AdRewardEntity>(
        [](const AdRewardEntity& each) { return each.State == AdRewardEntity::StateType::Show; }, &m_Pickups);
    for (const Ref<AdRewardEntity>& pickup : m_Pickups) {
        if (camera) m_Labels.push_back(OnForm(pickup->SeenOnScreen(*camera)));
    }
    FindThings();
    // The line's words, as far as they are drawn in their box, and their pill.
    constexpr float Rounding = 1;
    const Ref<Label> text = lb->Node().GetComponent<Label>();
    const RectTransform& box = *lb->Node().GetComponent<RectTransform>();
    const Rect inked = text ? text->InkedRect() : box.LocalRect();
    Rect drawn = OnScreen(box, inked);
    const Ref<RectTransform> backing = BindComponent->Backing;
    if (backing) drawn = drawn.Including(OnScreen(*backing));
    const Rect line = OnForm(drawn).Inset({-Rounding, -Rounding, -Rounding, -Rounding});
    m_HudCover.clear();
    std::ranges::copy_if(m_Cover, std::back_inserter(m_HudCover),
                         [&](const Rect& part) { return line.Intersection(part) != part; });
    // Faded or not, as the line may be for a pickup beneath it: a line without words covers nothing. Its words as they
    // swell at the height of their pulse, so that the lean does not sway with it.
    const Rect words = OnForm(OnScreen(box, inked));
    const Rect swollen = Rect::Around(words.Center(), words.Size() * (PulseScale / lb->Node().LocalScale().x));
    m_Line = !text || text->Text.empty() ? Rect::Nothing() : line.Including(swollen);
    m_GoalCover = m_HudCover;
    if (!m_Line.IsEmpty()) m_GoalCover.push_back(m_Line);
    // Faded over a goal, the line is seen through, but the arrow at the edge keeps off its words where it can: laid on
    // them it would seem to be drawn over the line.
    if (!m_Line.IsEmpty()) m_Labels.push_back(m_Line);
}

void UIGuideTip::FindThings() {
    m_Things = m_Labels;
    m_Furniture.clear();
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !clientCharacterEntity) return;
    m_Things.push_back(OnForm(Figure(*camera)));
    const Vec3 here = clientCharacterEntity->Node().Position();
    AddFurnitureNear({here.x, here.z}, ThingsReach, *camera, m_Things);
    AddFurnitureNear({here.x, here.z}, InViewReach, *camera, m_Furniture);
}

void UIGuideTip::AddFurnitureNear(Vec2 point, float reach, const Camera& camera, std::vector<Rect>& into) const {
    for (const BoxGrid::Entry* box : SystemOf<Physics>().Near(point, reach)) {
        const Footprint& shape = box->Shape;
        const float drawnHeight = box->Box->DrawnHeight;
        const bool isPile = box->Box->IsTrigger && drawnHeight > 0;
        const bool isFurniture = !box->Box->IsTrigger && std::max(shape.Reach().x, shape.Reach().y) <= FurnitureReach;
        if ((!isPile && !isFurniture) || glm::distance(shape.Center, point) > reach + FurnitureReach) continue;
        const Vec2 extent = shape.Reach();
        const float top = std::max(shape.Top, shape.Bottom + drawnHeight);
        into.push_back(OnForm(
            CanvasSystem::BoxOnScreen(camera, {shape.Center.x - extent.x, shape.Bottom, shape.Center.y - extent.y},
                                      {shape.Center.x + extent.x, top, shape.Center.y + extent.y})));
    }
}

bool UIGuideTip::LeanToShowWhatIsLedTo(const GuideTipData* tip, const Camera& camera) {
    if (tip) {
        const Vec3& place = tip->FollowPos;
        const Vec3 middle(MiddleReach, 0, MiddleReach);
        // Brought below the line, the arrow over the place comes with it: drawn through the words, it would hide them.
        // Judged without the lean, like the lean itself, so that the lean that brings it out holds. The arrow is taken
        // as far as it reaches while it bobs, sunk as far as it goes: clear of the line only at the foot of its bob, it
        // would give way at the top and stay hidden.
        const Extent& sign = tip->SignReach;
        const Rect withSign =
            sign.IsEmpty()
                ? GoalArea(place, false, camera)
                : GoalArea(place, true, camera).Including(CanvasSystem::BoxOnScreen(camera, sign.Min, sign.Max));
        const bool isAtTheLine = IsAtOrBeyondTheLine(Unleaned(place, withSign, camera));
        if (Lean(place, isAtTheLine ? withSign : GoalArea(place, true, camera), camera, m_GoalCover) ||
            Lean(place, CanvasSystem::BoxOnScreen(camera, place - middle, place + middle + Axis::Up * PadHeight),
                 camera, m_GoalCover))
            return true;
    }
    // A boost that lies in the world for a while is led to as well: under a button it would be missed, and under the
    // guidance line it would fade the words, which its own price then stands over.
    m_Pickups.clear();
    Lauch::Entity->GetEntities<AdRewardEntity>(
        [](const AdRewardEntity& each) { return each.State == AdRewardEntity::StateType::Show; }, &m_Pickups);
    for (const Ref<AdRewardEntity>& pickup : m_Pickups) {
        if (Lean(pickup->Node().Position(), pickup->SeenOnScreen(camera), camera, m_GoalCover)) return false;
    }
    return false;
}

bool UIGuideTip::IsAtOrBeyondTheLine(const Rect& area) const {
    if (m_Line.IsEmpty()) return false;
    const bool isAcross = area.Min.x < m_Line.Max.x && area.Max.x > m_Line.Min.x;
    return isAcross && area.Max.y > m_Line.Min.y;
}

Rect UIGuideTip::Unleaned(const Vec3& place, const Rect& onScreen, const Camera& camera) const {
    // Without the lean, all that the view shows would stand that far the other way.
    const Vec2 seen(camera.WorldToScreenPoint(place));
    return OnForm(onScreen.Moved(Vec2(camera.WorldToScreenPoint(place + Lauch::Cinema->ShownLean())) - seen));
}

bool UIGuideTip::Lean(const Vec3& place, const Rect& areaOnScreen, const Camera& camera, std::span<const Rect> cover) {
    const Rect figure = Figure(camera);
    if (figure.IsEmpty()) return false;
    const Vec2 seen(camera.WorldToScreenPoint(place));
    const auto unleaned = [&](const Rect& onScreen) { return Unleaned(place, onScreen, camera); };
    const Rect screen = FormRect().LocalRect();
    const Rect area = unleaned(areaOnScreen);
    // A place off the screen is pointed at from its edge; one that only its edge cuts has its sign to show where it is.
    if (!screen.Contains(unleaned(Rect::Around(seen, Vec2(0))).Center()) || !IsUnder(cover, area)) return false;
    // Across: a view that leaned up or down would take the player off the line he walks along the screen, and he
    // would misjudge his way. But a place under the guidance line, near the top, or above it under the counters, with
    // the line between it and him, is brought below it, the view leaning down as little as that takes, as far as that
    // keeps him, and the floor before his feet with what he stands at, above the bottom row of buttons. Where that
    // is not enough, the view leans less or not at all, and the place is signed as it would be without the lean.
    // Across alone, such a place would only slide along under the counters, and one under the buttons beside the
    // line, at its height, would slide under the line.
    const Rect player = unleaned(figure);
    const bool isAtTheLinesHeight = !m_Line.IsEmpty() && area.Max.y > m_Line.Min.y;
    const Vec3 feet = clientCharacterEntity->Node().Position();
    const Vec3 ahead = camera.Node().Forward();
    const Vec3 before = feet - glm::normalize(Vec3(ahead.x, 0, ahead.z)) * FloorBeforeHim;
    const Rect standing = player.Including(unleaned(Rect::Around(Vec2(camera.WorldToScreenPoint(before)), Vec2(0))));
    const float drop = player.Min.y - standing.Min.y;
    const float lowest = isAtTheLinesHeight ? TopOfTheBottomRow(screen) + BottomRowMargin + drop : player.Min.y - 1;
    const Rect room{{screen.At({FreeMiddleLow, 0}).x, std::min(lowest, player.Min.y - 1)},
                    {screen.At({FreeMiddleHigh, 0}).x, player.Max.y + 1}};
    const std::optional<Vec2> shift = ShiftToSee(area, screen, cover, player, room);
    if (!shift) return false;
    // The camera goes the other way to the picture, by as much of the floor as the shift takes of the screen.
    const Vec2 perUnit = OnScreen(FormRect()).Size() / screen.Size();
    const auto onFloor = [&](Vec2 screenPoint) {
        const Ray ray = camera.ScreenPointToRay(screenPoint);
        return ray.Origin + ray.Direction * ((place.y - ray.Origin.y) / ray.Direction.y);
    };
    Lauch::Cinema->AskLean(onFloor(seen - *shift * perUnit) - onFloor(seen));
    return true;
}

float UIGuideTip::TopOfTheBottomRow(const Rect& screen) const {
    const float reach = screen.At({0, BottomRowReach}).y;
    float top = screen.Min.y;
    for (const Rect& part : m_HudCover) {
        if (part.Min.y < reach) top = std::max(top, part.Max.y);
    }
    return top;
}

bool UIGuideTip::AimEdgeArrow(const GuideTipData& tip, const Camera& camera) {
    const Vec3& place = tip.FollowPos;
    const RectTransform& form = FormRect();
    const Vec2 goal = form.ScreenToLocal(Vec2(camera.WorldToScreenPoint(place)), *UIComponent::UICamera);
    Rect area = OnForm(GoalArea(place, tip.IsSignShown, camera));
    const Rect sign = OnForm(SignArea(place, camera));
    if (tip.IsSignShown) area = AreaToSee(goal, area, form.LocalRect(), m_Cover, sign);
    RectTransform& arrow = *BindComponent->EdgeArrow;
    const std::optional<GoalPointerPlace> aim =
        PlaceGoalPointer(goal, area, form.LocalRect(), m_Cover, arrow.Size(), OnForm(Figure(camera)), m_Labels,
                         tip.IsSignShown ? Rect::Nothing() : sign, m_Furniture,
                         m_Line.IsEmpty() ? std::span<const Rect>() : std::span<const Rect>(&m_Line, 1));
    if (!aim) return false;
    const Vec3 middle(MiddleReach, 0, MiddleReach);
    const Rect padsMiddle = CanvasSystem::BoxOnScreen(camera, place - middle, place + middle + Axis::Up * PadHeight);
    const bool isFarOff = glm::distance(aim->Position, goal) > MarkerReach * arrow.Size().x;
    m_IsMarkerOffThePadInView =
        !tip.IsSignShown && !sign.Contains(aim->Position) &&
        IsGoalSeen(OnForm(isFarOff ? padsMiddle : GoalArea(place, true, camera)), form.LocalRect(), m_GoalCover);
    arrow.Node().SetLocalEulerAngles({0, 0, aim->Degrees});
    GlideTo(arrow, aim->Position, m_Cover);
    return true;
}

void UIGuideTip::AimOrderPointer(const GuideTipData* tip, bool isViewAway, const Camera& camera) {
    const Ref<RectTransform> pointer = BindComponent->OrderPointer;
    const Ref<RectTransform> arrow = BindComponent->OrderPointerArrow;
    if (!pointer || !arrow) return;
    const WorldInfo* world = Lauch::World ? Lauch::World->WorldInfo.Get() : nullptr;
    const SpecialOrderData* order = world ? world->SpecialOrderManager->SpecialOrderData.Get() : nullptr;
    // From the moment he waits with his countdown until the order is claimed or runs out, he is the one to walk to.
    const bool isRunning = order && order->State->Value() == GameEventProgress::Start;
    const Ref<EntityLogic> guest =
        isRunning && !isViewAway ? UISpecialOrder::GuestOf(order->SpecialOrderType) : nullptr;
    const Rect figure = guest ? OnForm(FigureOf(guest->Node(), camera)) : Rect::Nothing();
    std::optional<GoalPointerPlace> aim;
    if (!figure.IsEmpty()) {
        const RectTransform& form = FormRect();
        // At the middle of him, which the arrow ahead of the face then points at too.
        const Vec2 goal = figure.Center();
        // Clear of the guide's own arrows, at the edge, beside the player and over the goal, which point at something
        // else, and of the line's words: laid over the arrow over the oven, his face read as the goal's.
        std::vector<Rect> kept;
        if (!m_Line.IsEmpty()) kept.push_back(m_Line);
        for (const Ref<RectTransform>& other : {BindComponent->EdgeArrow, BindComponent->jiantou}) {
            if (other && other->Node().IsActiveSelf())
                kept.push_back(Rect::Around(other->AnchoredPosition(), Vec2(glm::length(other->Size()))));
        }
        if (tip) kept.push_back(OnForm(GoalArea(tip->FollowPos, false, camera)));
        for (const bool isAllRound : {false, true}) {
            if (!aim)
                aim = PlaceGoalPointer(goal, figure, form.LocalRect(), m_Cover, pointer->Size(), OnForm(Figure(camera)),
                                       m_Labels, Rect::Nothing(), m_Furniture, kept, isAllRound);
        }
    }
    if (!aim) return pointer->Node().SetActive(false);
    GlideTo(*pointer, aim->Position, m_Cover);
    pointer->Node().SetActive(true);
    // Laid out pointing up, the arrow ahead of the face, its parts stand turned about its middle as it points at him,
    // but only the arrow itself is turned: the face stays upright.
    const float turned = glm::radians(aim->Degrees);
    for (const auto& [part, unturned] : m_OrderPointerParts) {
        part->SetAnchoredPosition({unturned.x * std::cos(turned) - unturned.y * std::sin(turned),
                                   unturned.x * std::sin(turned) + unturned.y * std::cos(turned)});
    }
    arrow->Node().SetLocalEulerAngles({0, 0, aim->Degrees});
    if (const Ref<Image> face = BindComponent->OrderPointerFace)
        face->Sprite = order->SpecialOrderType == SpecialOrderType::TakeOutOrder ? BindComponent->TakeOutFace
                                                                                 : BindComponent->LiveFace;
}

}  // namespace game
