/*
 * Moves a character in one of two ways. GraphPathMove hands the target to a PathAgent, which finds
 * the way, while LinePathMove turns and shifts the root itself, one step per call. With both,
 * SetDestination is called again in each frame of a walk and runs arriveAction once the target is
 * near enough.
 */
#include "characters/common/PathMove.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

constexpr float GraphArrivalDistance = 0.1f;
constexpr float LineArrivalDistance = 0.01f;
constexpr float LeastTurningSpeed = 0.01f;
constexpr float LineTurnRate = 5;
// So high that no way round a table's chairs costs more.
constexpr int ChairsPenalty = 1000000;

}  // namespace

engine::TagPenalties PlayersPenalties() {
    engine::TagPenalties tags{};
    tags.at(static_cast<size_t>(Lane::Chairs)) = ChairsPenalty;
    return tags;
}

GraphPathMove* GraphPathMove::Create(SceneObject& root) {
    auto* mover = BasePathMove::Create<GraphPathMove>(root);
    mover->Init();
    return mover;
}

void GraphPathMove::Init() {
    PathRequester = &Root->GetOrAddComponent<engine::PathRequester>();
    ai = &Root->GetOrAddComponent<PathAgent>();
    m_GraphMask = AllGraphs;
}

void GraphPathMove::SetLanePenalty(Lane lane, int penalty) {
    PathRequester->TagPenalties.at(static_cast<size_t>(lane)) = penalty;
}

float GraphPathMove::GetCurrentSpeed() const {
    return glm::length(ai->Velocity());
}

// The old path is dropped as well, or the agent could walk on along it from the new place.
void GraphPathMove::Teleport(const Vec3& endPos) {
    Root->SetPosition(endPos);
    ai->Teleport(endPos);
    ai->ClearPath();
}

// Arrival is measured to the nearest walkable point, not to endPos, which may be out of reach. A
// distance of 0 turns the last test off; with 0.5, a remaining way of 0.4 counts as arrived.
void GraphPathMove::SetDestination(const Vec3& endPos, float speed, ArriveAction arriveAction, float distance) {
    const Vec3 target = SystemOf<Navigation>().NearestWalkable(endPos, m_GraphMask);
    if (glm::distance(Root->Position(), target) < GraphArrivalDistance) return arriveAction();

    ai->MayMove = true;
    ai->MaxSpeed = speed;
    ai->SetDestination(target);
    if (ai->ReachedDestination() || (distance > 0 && ai->RemainingDistance() < distance)) arriveAction();
}

void GraphPathMove::StopWalk() {
    // Clear drops the agent, so a late call finds none.
    if (!ai) return;
    ai->ClearPath();
    ai->MayMove = false;
}

void GraphPathMove::Clear() {
    BasePathMove::Clear();
    // Has to run while ai is still set, or the agent would keep its path and go on moving.
    StopWalk();
    ai = nullptr;
    PathRequester = nullptr;
}

void LinePathMove::Teleport(const Vec3& endPos) {
    Root->SetPosition(endPos);
}

void LinePathMove::SetDestination(const Vec3& endPos, float speed, ArriveAction arriveAction, float distance) {
    const Vec3 offset = endPos - Root->Position();
    // A distance of 0 still leaves a reach of 0.01, and 0.5 widens it to 0.5.
    if (glm::length(offset) < std::max(LineArrivalDistance, distance)) return arriveAction();

    m_speed = speed;
    const float seconds = Time::Delta();
    const Vec3 heading(offset.x, 0, offset.z);
    // Guards the division when time stands still, and skips the turn when the target is straight
    // above or below, where the flat heading has no direction.
    if (seconds > 0 && glm::length(heading) / seconds > LeastTurningSpeed) {
        Root->SetRotation(Slerp(Root->Rotation(), LookRotation(heading), seconds * LineTurnRate));
    }
    Root->SetPosition(MoveTowards(Root->Position(), endPos, seconds * speed));
}

}  // namespace game
