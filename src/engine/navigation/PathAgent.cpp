/*
 * Moves its object along corners that Navigation supplies, a stretch at each of its ticks. Moving
 * and measuring the remaining distance both start with a refresh, which keeps the path while the
 * goal, the grid's version and the object's position still match, and searches again otherwise. An
 * agent is on Navigation's list only while enabled, and disabling it also drops its destination.
 */
#include "engine/navigation/PathAgent.h"

#include <limits>

#include "engine/content/Fields.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// More than the rounding of a position that passes through a parent's space.
constexpr float MovedDistance = 0.001f;

}  // namespace

void PathAgent::SetDestination(const Vec3& destination) {
    // Repeating the same destination leaves the arrival flag alone. The corners stay in any case:
    // the next refresh keeps them if the new destination leads to the same goal cell.
    if (std::exchange(m_Destination, destination) != destination) m_HasArrived = false;
}

void PathAgent::ClearPath() {
    m_Destination.reset();
    m_Corners.clear();
    m_Velocity = Vec3(0);
    m_HasArrived = false;
}

void PathAgent::Teleport(const Vec3& position) {
    Node().SetPosition(position);
    m_Velocity = Vec3(0);
}

bool PathAgent::ReachedDestination() const {
    return m_HasArrived && !WasMoved();
}

float PathAgent::RemainingDistance() {
    if (!IsActiveAndEnabled() || !RefreshPath()) return std::numeric_limits<float>::infinity();
    float distance = 0;
    Vec3 from = m_Position;
    for (size_t i = m_NextCorner; i < m_Corners.size(); from = m_Corners[i++]) {
        distance += glm::distance(from, m_Corners[i]);
    }
    return distance;
}

void PathAgent::Describe(Fields& fields) {
    fields.Optional("MayMove", MayMove);
    fields.Optional("MaxSpeed", MaxSpeed);
    fields.Optional("TurnRate", TurnRate);
}

void PathAgent::OnWake() {
    m_Navigation = &SystemOf<Navigation>();
    m_Requester = &Node().GetOrAddComponent<PathRequester>();
}

void PathAgent::OnEnable() {
    m_Navigation->m_Agents.push_back(this);
}

void PathAgent::OnDisable() {
    std::erase(m_Navigation->m_Agents, this);
    ClearPath();
}

void PathAgent::Advance(float seconds) {
    m_Velocity = Vec3(0);
    if (!MayMove || seconds <= 0 || !RefreshPath()) return;

    const Vec3 start = m_Position;
    // One advance may pass several corners: with a stride of 0.5 and a corner 0.2 away, the other
    // 0.3 goes toward the next one. A corner at distance zero takes the first branch, so nothing
    // is divided by zero.
    for (float stride = MaxSpeed * seconds; m_NextCorner < m_Corners.size() && stride > 0;) {
        const Vec3 ahead = m_Corners[m_NextCorner] - m_Position;
        const float distance = glm::length(ahead);
        m_Position = distance <= stride ? m_Corners[m_NextCorner++] : m_Position + ahead * (stride / distance);
        stride -= distance;
    }
    // Set before the early return, so that an agent already standing on its last corner counts as
    // arrived.
    m_HasArrived = m_NextCorner == m_Corners.size();
    if (m_Position == start) return;

    m_Velocity = (m_Position - start) / seconds;
    const Quat rotation = Node().Rotation();
    const Vec3 heading(m_Velocity.x, 0, m_Velocity.z);
    // A purely vertical move has no heading to turn to. Otherwise a rate of 10 over 0.02 seconds
    // makes a fifth of the remaining turn.
    if (heading != Vec3(0)) Node().SetRotation(Slerp(rotation, LookRotation(heading), TurnRate * seconds));
    Node().SetPosition(m_Position);
}

// Tells whether there is a path.
bool PathAgent::RefreshPath() {
    if (!m_Destination) return false;
    const Vec3 goal = m_Navigation->NearestWalkable(*m_Destination);
    // An empty path never counts as current, so an agent that got none searches again on each
    // refresh.
    if (!m_Corners.empty() && goal == m_Goal && m_GridVersion == m_Navigation->Version() && !WasMoved()) return true;

    m_Position = Node().Position();
    m_Goal = goal;
    m_GridVersion = m_Navigation->Version();
    m_Navigation->FindPath(m_Position, goal, m_Requester->TagPenalties, m_Corners);
    m_NextCorner = 0;
    m_HasArrived = false;
    ++m_SearchCount;
    return !m_Corners.empty();
}

bool PathAgent::WasMoved() const {
    return glm::distance(Node().Position(), m_Position) > MovedDistance;
}

}  // namespace engine
