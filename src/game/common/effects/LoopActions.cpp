/*
 * Moves, turns or scales an object a little each frame, in proportion to the time passed. The
 * swing and the spin run on without end, while the pulse waits for StartAction.
 */
#include "game/common/effects/LoopActions.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace game {

void MoveLoopActionComponent::Describe(Fields& fields) {
    fields.Optional("moveSpeed", moveSpeed);
    fields.Optional("startPoint", startPoint);
    fields.Optional("endPoint", endPoint);
}

void MoveLoopActionComponent::OnFrame() {
    t += Time::Delta() * moveSpeed;
    // The sine is mapped from -1..1 to 0..1, so t = 0 gives 0.5.
    Node().SetLocalPosition(Lerp(startPoint, endPoint, (std::sin(t) + 1) / 2));
}

void RoundActionComponent::Describe(Fields& fields) {
    fields.Optional("RotationSpeed", RotationSpeed);
}

void RoundActionComponent::OnFrame() {
    Vec3 angles = Node().EulerAngles();
    angles.z = std::fmod(angles.z + RotationSpeed * Time::Delta(), 360.f);
    Node().SetEulerAngles(angles);
}

void ScaleLoopActionComponent::Describe(Fields& fields) {
    fields.Optional("InitScale", InitScale);
    fields.Optional("EndScale", EndScale);
    fields.Optional("ScaleSpeed", ScaleSpeed);
}

void ScaleLoopActionComponent::OnFrame() {
    if (!isStart) return;
    const Vec3 goal = isExpand ? EndScale : InitScale;
    Node().SetLocalScale(MoveTowards(Node().LocalScale(), goal, ScaleSpeed * Time::Delta()));
    if (!Coincide(Node().LocalScale(), goal)) return;
    // At EndScale isStart stays true and the way back begins. At InitScale it turns false, and
    // isExpand is true again for the next pulse.
    isStart = isExpand;
    isExpand = !isExpand;
}

}  // namespace game
