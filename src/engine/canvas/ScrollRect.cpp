/*
 * Scrolls by moving the content's anchored position and measuring how far its ends then lie from
 * the view. Measure puts the view and the content in the space of the content's parent, and
 * Correction gives the move that brings the content back. Dragging, the wheel and coasting all
 * move first and correct afterwards, while ScrollTo goes straight to a clamped position. Advance
 * coasts and springs back only while no drag holds the content, and reports whatever changed since
 * the last report.
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float FrictionPastEnd = 30;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 20;

constexpr float RestingSpeed = 4;
constexpr float RestingDistance = 0.25f;
constexpr float Stiffness = 0.55f;
constexpr float SmallestRange = 0.01f;

// The part that decays in that time. It does not depend on how the time is cut into frames: a rate
// of 14 over 1/60 s gives about 0.21.
float Decayed(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

// How far the content follows a pull past its end: ever less, and never by a whole view.
Vec2 Yield(Vec2 pull, Vec2 viewSize) {
    // In a view of 400 a pull of 100 yields about 48 and one of 1000 about 232. The lower bound of
    // 1 keeps an empty view from dividing by zero.
    return pull * Stiffness / (1.f + glm::abs(pull) * Stiffness / glm::max(viewSize, 1.f));
}

}  // namespace

// Content that fits rests at the top left.
Vec2 ScrollRect::Extents::Correction() const {
    const Vec2 spare = glm::max(View.Size() - Content.Size(), 0.f);
    // Smaller content is grown to the right and downwards until it is as large as the view, so
    // aligning the two leaves it at the top left. In a view from 0 to 100, content from 10 to 60
    // becomes 10 to 110 and is moved by -10.
    const Rect padded = Content.Inset({.Right = -spare.x, .Bottom = -spare.y});
    return glm::min(View.Min - padded.Min, 0.f) + glm::max(View.Max - padded.Max, 0.f);
}

ScrollRect::Extents ScrollRect::Measure() const {
    const SceneObject& content = Content->Node();
    const RectTransform& viewport = Viewport ? *Viewport : Transform();
    Rect view = viewport.LocalRect();
    // The content needs a parent. If that is not the viewport, the view is carried over through
    // world space, so that both rectangles can be compared.
    if (const SceneObject& space = *content.Parent(); &space != &viewport.Node()) {
        const std::array<Vec3, 4> corners = viewport.WorldCorners();
        view = {Vec2(space.WorldToLocal(corners[0])), Vec2(space.WorldToLocal(corners[2]))};
    }
    return {view, Content->LocalRect().Bounds(
                      PoseMatrix(content.LocalPosition(), content.LocalRotation(), content.LocalScale()))};
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Extents extents = Measure();
    const Vec2 range = extents.Content.Size() - extents.View.Size();
    return {range.x > SmallestRange ? (extents.View.Min.x - extents.Content.Min.x) / range.x : 0,
            range.y > SmallestRange ? 1 - (extents.Content.Max.y - extents.View.Max.y) / range.y : 1};
}

void ScrollRect::ScrollTo(int axis, float position) {
    const Extents extents = Measure();
    const bool fits = extents.Content.Size()[axis] <= extents.View.Size()[axis];
    const Vec2 meeting = fits ? Vec2(0, 1) : Vec2(position > 0 ? std::min(position, 1.f) : 0);
    Vec2 distance(0);
    // The points at the same fraction of both are made to meet. For a view from 0 to 100, content
    // 300 wide and a position of 0.25, the content's point 75 goes to 25, so its left end lies at
    // -50.
    distance[axis] = (extents.View.At(meeting) - extents.Content.At(meeting))[axis];
    Move(distance);
    StopMovement();
    Report();
}

void ScrollRect::Move(Vec2 distance) {
    if (distance != Vec2(0)) Content->SetAnchoredPosition(Content->AnchoredPosition() + distance);
}

Vec2 ScrollRect::PointerPosition(const PointerEvent& pointer) const {
    return ScreenToPlane(pointer.ScreenPosition, pointer.Camera, *Content->Node().Parent()).value_or(Vec2(0));
}

void ScrollRect::OnDragBegin(const PointerEvent& pointer) {
    m_Grip = ContentPosition() - PointerPosition(pointer);
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& pointer) {
    // OnDisable drops the grip, so the rest of an interrupted drag does nothing.
    if (!m_Grip) return;
    const Vec2 before = ContentPosition();
    Move((PointerPosition(pointer) + *m_Grip - before) * Axes());
    const Extents extents = Measure();
    const Vec2 correction = extents.Correction() * Axes();
    // The content has followed the pointer in full and is now taken back, wholly or, if elastic,
    // all but the yield: of a pull of 100 in a view of 400 about 48 stay.
    Move(Elastic ? correction - Yield(correction, extents.View.Size()) : correction);

    const float seconds = Time::UnscaledDelta();
    if (Inertia && seconds > 0) {
        m_Velocity = Lerp(m_Velocity, (ContentPosition() - before) / seconds, Decayed(VelocitySmoothing, seconds));
    }
}

void ScrollRect::OnWheel(float notches) {
    StopMovement();
    // The wheel works the vertical axis if that is on, otherwise the horizontal one. The
    // correction after it is complete even for elastic content.
    Move((Vertical ? Vec2(0, -1) : Vec2(1, 0)) * Axes() * notches * WheelStep);
    Move(Measure().Correction() * Axes());
}

void ScrollRect::Advance(float seconds) {
    if (!m_Grip) {
        Move(m_Velocity * seconds);
        Vec2 correction = Measure().Correction() * Axes();
        for (int axis = 0; axis < 2; ++axis) {
            m_Velocity[axis] *= 1 - Decayed(correction[axis] == 0 ? Friction : FrictionPastEnd, seconds);
            if (std::abs(m_Velocity[axis]) < RestingSpeed) m_Velocity[axis] = 0;
            // Only a part of a larger distance is taken back each frame; the last quarter of a
            // unit goes at once, so the content lands exactly on its end.
            if (Elastic && std::abs(correction[axis]) > RestingDistance)
                correction[axis] *= Decayed(SpringRate, seconds);
        }
        Move(correction);
    }
    if (m_Reported != Measure()) Report();
}

void ScrollRect::Report() {
    // Stored before the signal, so if a listener scrolls again, its newer extents remain the last
    // ones reported.
    m_Reported = Measure();
    ValueChanged(NormalizedPosition());
}

void ScrollRect::OnEnable() {
    SystemOf<CanvasSystem>().Scrolls.push_back(this);
}

void ScrollRect::OnDisable() {
    std::erase(SystemOf<CanvasSystem>().Scrolls, this);
    StopMovement();
    m_Grip.reset();
    // With nothing reported, the first Advance after enabling reports again.
    m_Reported.reset();
}

void ScrollRect::Describe(Fields& fields) {
    fields.Required("Content", Content);
    fields.Optional("Viewport", Viewport);
    fields.Optional("Horizontal", Horizontal);
    fields.Optional("Vertical", Vertical);
    fields.Optional("Elastic", Elastic);
    fields.Optional("Inertia", Inertia);
    fields.Optional("WheelStep", WheelStep);
}

}  // namespace engine
