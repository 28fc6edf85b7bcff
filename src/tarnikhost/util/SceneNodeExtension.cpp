/*
 * The parts of the scene helpers that need the engine's or the tables' full types. Lookups that
 * fail report to the log and leave the caller with null or an unchanged object, and the look
 * rotations treat a target at the object's own place as a case of its own.
 */
#include "tarnikhost/util/SceneNodeExtension.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/tables/FrameworkTables.h"

namespace tarnikhost {

Component& SceneNodeExtension::GetOrAddComponent(SceneObject& node, const Type& type) {
    const Ref<Component> found = node.GetComponent(type);
    return found ? *found : node.AddComponent(type);
}

bool SceneNodeExtension::InScene(const SceneObject& node) {
    // A node counts as in the scene if it lies within one of the current scene's roots.
    return std::ranges::any_of(Engine::Current().Scene().Roots(),
                               [&](const SceneObject* root) { return node.IsWithin(*root); });
}

void SceneNodeExtension::SetImage(Image& image, std::string_view imageName) {
    const Ref<SpriteConfigInfo> row = GameEntry::GetComponent<DataTableComponent>()->FindRow<SpriteConfigInfo>(
        [&](const SpriteConfigInfo& each) { return each.ImageName == imageName; });
    // A row found in the table wins, even if its sprite is empty. Only when neither source knows
    // the name does the image keep its old sprite.
    const Sprite sprite = row ? row->ImageSprite : SystemOf<SpriteLibrary>().Find(imageName);
    if (!row && !sprite) return Log::Error("imageName:{0} is not find in SpriteConfigInfo", imageName);
    image.Sprite = sprite;
}

void SceneNodeExtension::SetAnchoredPositionX(RectTransform& transform, float newValue) {
    transform.SetAnchoredPosition({newValue, transform.AnchoredPosition().y});
}

void SceneNodeExtension::SetAnchoredPositionY(RectTransform& transform, float newValue) {
    transform.SetAnchoredPosition({transform.AnchoredPosition().x, newValue});
}

void SceneNodeExtension::LookAt2D(SceneObject& node, const Vec2& lookAtPoint2D) {
    // Both points are taken on the ground plane, so height is ignored and the node does not tilt.
    // A point straight above or below gives no direction, and the rotation stays.
    const Vec3 direction = ToVector3(lookAtPoint2D - ToVector2(node.Position()));
    if (direction != Vec3(0)) node.SetRotation(LookRotation(Normalized(direction)));
}

Quat SceneNodeExtension::GetLookTarget(const Vec3& selfPos, const Vec3& targetPos, const Vec3& selfDirection,
                                       const Vec3& upwards) {
    // No direction to look in, so the identity rotation is returned.
    if (targetPos == selfPos) return {1, 0, 0, 0};
    const Quat look = LookRotation(targetPos - selfPos, upwards);
    // The right-hand factor acts first: it brings selfDirection onto forward, which `look` then
    // turns to the target. The comparisons are exact, so any vector other than these unit axes is
    // treated as forward.
    if (selfDirection == -Axis::Forward) return look * FromEuler({0, 180, 0});
    if (selfDirection == Axis::Up) return look * FromEuler({90, 0, 0});
    if (selfDirection == -Axis::Up) return look * FromEuler({-90, 0, 0});
    if (selfDirection == -Axis::Right) return look * FromEuler({0, 90, 0});
    if (selfDirection == Axis::Right) return look * FromEuler({0, -90, 0});
    return look;
}

Ref<SceneObject> SceneNodeExtension::FindChild(const SceneObject& parent, std::string_view path, bool reportMissing) {
    const Ref<SceneObject> child = parent.Find(path);
    if (!child && reportMissing) Log::Error("path:{0} is not find Transform", path);
    return child;
}

void SceneNodeExtension::ReportNothingToPick(bool isNull) {
    Log::Error(isNull ? "randomList is null" : "randomList Count is zero");
}

}  // namespace tarnikhost
