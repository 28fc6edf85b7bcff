/*
 * Copies a pose from a scene object, and compares and hashes poses field by field.
 */
#include "game/common/TransformStruct.h"

#include <bit>

#include "engine/scene/SceneObject.h"

namespace game {
namespace {

// Shifting y and z differently makes the order of the coordinates count: (1, 2, 0) and (2, 1, 0)
// hash differently.
int HashOf(const Vec3& vector) {
    return std::bit_cast<int>(vector.x) ^ (std::bit_cast<int>(vector.y) << 2) ^ (std::bit_cast<int>(vector.z) >> 2);
}

}  // namespace

TransformStruct::TransformStruct(const SceneObject& node)
    : TransformStruct(node.Position(), node.EulerAngles(), node.LocalScale()) {}

bool TransformStruct::operator==(const TransformStruct& other) const {
    return Coincide(Position, other.Position) && Coincide(EulerAngles, other.EulerAngles) &&
           Coincide(LocalScale, other.LocalScale);
}

int TransformStruct::GetHashCode() const {
    return HashOf(Position) ^ HashOf(EulerAngles) ^ HashOf(LocalScale);
}

}  // namespace game
