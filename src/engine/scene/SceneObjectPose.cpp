// The pose of a scene object. The world pose is worked out when it is asked for, and kept until something above moves.
#include "engine/scene/SceneObject.h"

namespace engine {

// Swaps the new value in and compares the old one with it, so setting the same position again
// leaves the cached poses alone.
void SceneObject::SetLocalPosition(const Vec3& position) {
    if (std::exchange(m_LocalPosition, position) != position) InvalidatePose();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation) InvalidatePose();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_LocalScale, scale) != scale) InvalidatePose();
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(m_Parent ? m_Parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes off the parent's turn;
    // normalizing keeps rounding from piling up.
    SetLocalRotation(glm::normalize(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::LocalEulerAngles() const {
    // Many angle triples give one rotation, so the triple that was set is handed back while the
    // rotation is still exactly the one it made.
    return m_LocalRotation == m_LocalAngles.Rotation ? m_LocalAngles.Angles : ToEuler(m_LocalRotation);
}

Vec3 SceneObject::EulerAngles() const {
    const Quat rotation = Rotation();
    if (rotation == m_WorldAngles.Rotation) return m_WorldAngles.Angles;
    return rotation == m_LocalRotation ? LocalEulerAngles() : ToEuler(rotation);
}

void SceneObject::SetLocalEulerAngles(const Vec3& angles) {
    m_LocalAngles = {angles, FromEuler(angles)};
    // Harmless under a turned parent, as EulerAngles uses these only when the world rotation
    // equals the one stored with them.
    m_WorldAngles = m_LocalAngles;
    SetLocalRotation(m_LocalAngles.Rotation);
}

void SceneObject::SetEulerAngles(const Vec3& angles) {
    if (!m_Parent || m_Parent->Rotation() == Quat(1, 0, 0, 0)) return SetLocalEulerAngles(angles);
    SetRotation(FromEuler(angles));
    // Rotation() is read back because the trip through the parent may round, and EulerAngles
    // compares exactly.
    m_WorldAngles = {angles, Rotation()};
}

Vec3 SceneObject::WorldToLocal(const Vec3& point) const {
    const Vec3 inParent = m_Parent ? m_Parent->WorldToLocal(point) : point;
    Vec3 local = glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition);
    // An axis scaled to 0 gives 0 instead of a division by zero. Unrotated at x = 10 with scale 2,
    // a point at x = 14 becomes (14 - 10) / 2 = 2.
    for (int axis = 0; axis < 3; ++axis) local[axis] = m_LocalScale[axis] == 0 ? 0 : local[axis] / m_LocalScale[axis];
    return local;
}

void SceneObject::RefreshPose() const {
    m_WorldMatrix = PoseMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_WorldRotation = m_LocalRotation;
    m_WorldScale = m_LocalScale;
    if (m_Parent) {
        // Must come before the next two lines, which read the parent's cached fields directly and
        // rely on this call to have refreshed them.
        m_WorldMatrix = m_Parent->WorldMatrix() * m_WorldMatrix;
        m_WorldRotation = m_Parent->m_WorldRotation * m_WorldRotation;
        m_WorldScale *= m_Parent->m_WorldScale;
    }
    m_IsPoseStale = false;
}

// Below a stale object everything is stale already, so moving a character twice walks its limbs once.
void SceneObject::InvalidatePose() {
    if (std::exchange(m_IsPoseStale, true)) return;
    // Counts changes from fresh to stale, not moves: two moves with no refresh between them add 1.
    ++m_PoseVersion;
    for (SceneObject* child : m_Children) child->InvalidatePose();
}

}  // namespace engine
