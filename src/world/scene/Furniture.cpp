/*
 * Turns a door away from whoever enters its trigger, puts a chair into one of two local poses, and
 * stretches one box collider over the seats as drawn. The door works from a list that the trigger
 * callbacks fill and OnFrame reads. The chair poses go through Show, which either tweens or sets
 * them at once. The solid remembers its box at start and rebuilds it from the visible meshes in
 * each late frame, so it follows a chair that is still moving.
 */
#include "world/scene/Furniture.h"

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace game {

void DoorComponent::Describe(Fields& fields) {
    fields.Required("AngleNode", AngleNode);
    fields.Optional("InitAngle", InitAngle);
    fields.Required("OpenInAngle", OpenInAngle);
    fields.Required("OpenOutAngle", OpenOutAngle);
    fields.Optional("rotateSpeed", rotateSpeed);
}

void DoorComponent::OnTriggerExit(Collider& other) {
    // One entry is removed per exit, as one is added per enter, so an object that entered twice
    // still holds the door until its second exit.
    const auto found = std::ranges::find(TouchList, &other.Node(), &Ref<SceneObject>::Get);
    if (found != TouchList.end()) TouchList.erase(found);
}

void DoorComponent::OnFrame() {
    using enum DoorState;
    // The turn uses the state left by the previous frame, so a change of state below starts to
    // move the door one frame later.
    TurnTowards(currentState == Close ? InitAngle : currentState == OpenIn ? OpenInAngle : OpenOutAngle);
    // References that have become null would otherwise keep the door open, and front() is
    // dereferenced below.
    std::erase(TouchList, nullptr);
    if (TouchList.empty()) {
        currentState = Close;
    } else if (currentState == Close) {
        const bool isBehind =
            glm::dot(Normalized(TouchList.front()->Position() - Node().Position()), Node().Forward()) < 0;
        currentState = isBehind ? OpenIn : OpenOut;
    }
}

void DoorComponent::TurnTowards(const Vec3& angles) {
    const Quat from = AngleNode->LocalRotation(), to = FromEuler(angles);
    // The absolute value treats q and -q as the same rotation, and the clamp keeps rounding above
    // 1 from making acos return NaN. A dot of 0.7071 gives 2 * 45 = 90 degrees.
    const float degreesLeft = glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))));
    const float step = rotateSpeed * Time::Delta();
    // At 720 degrees a second a frame of 0.02 s steps 14.4 degrees, which is 0.16 of the way when
    // 90 are left. The <= also avoids dividing zero by zero once the door has arrived.
    AngleNode->SetLocalRotation(degreesLeft <= step ? to : Slerp(from, to, step / degreesLeft));
}

void TableComponent::Describe(Fields& fields) {
    fields.Optional("InitPos", InitPos);
    fields.Optional("InitAngle", InitAngle);
    fields.Optional("UseAfterPos", UseAfterPos);
    fields.Optional("UseAfterAngle", UseAfterAngle);
    fields.Optional("index", index);
    fields.Optional("time", time);
}

void TableComponent::Show(const Vec3& position, const Vec3& angles, bool hasAction, float testDuration) {
    // A tween still running from an earlier call would go on overwriting the new pose.
    Tween::KillAll(Node());
    if (hasAction) {
        const float seconds = testDuration > 0 ? testDuration : time;
        Tween::LocalRotate(Node(), angles, seconds);
        Tween::LocalMove(Node(), position, seconds);
    } else {
        Node().SetLocalEulerAngles(angles);
        Node().SetLocalPosition(position);
    }
}

void SeatsSolid::OnStart() {
    m_Box = Node().GetComponent<BoxCollider>();
    // Taken before Cover first writes to the box. Cover starts from these values rather than from
    // its last result, which is what lets the box shrink again.
    m_Center = m_Box->Center;
    m_Size = m_Box->Size;
    m_Meshes.clear();
    for (const Ref<TableComponent>& seat : Node().Parent()->GetComponentsInChildren<TableComponent>(Search::All)) {
        for (const Ref<MeshRenderer>& mesh : seat->Node().GetComponentsInChildren<MeshRenderer>(Search::All))
            m_Meshes.push_back(mesh);
    }
    Cover();
}

void SeatsSolid::Cover() {
    Extent cover;
    cover.Include(m_Center - m_Size / 2.0f);
    cover.Include(m_Center + m_Size / 2.0f);
    // Mesh bounds are brought into this object's local space, where the box's centre and size are
    // given.
    const Mat4 toBox = glm::inverse(Node().WorldMatrix());
    for (const Ref<MeshRenderer>& mesh : m_Meshes) {
        if (!mesh->IsActiveAndEnabled()) continue;
        Extent drawn = mesh->SharedMesh().Bounds.Transformed(toBox * mesh->Node().WorldMatrix());
        // The height stays as written, so seats widen the box in x and z only. A box from -1 to 1
        // in x with a seat reaching 1.3 becomes centre 0.15, size 2.3.
        drawn.Min.y = cover.Min.y;
        drawn.Max.y = cover.Max.y;
        cover.Include(drawn);
    }
    m_Box->Center = cover.Centre();
    m_Box->Size = cover.Max - cover.Min;
}

}  // namespace game
