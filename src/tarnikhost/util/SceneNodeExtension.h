// Small conveniences on scene objects: lookups, edits of one coordinate, look rotations and sprites by name.
#pragma once

#include <iterator>

#include "base/Random.h"
#include "engine/scene/SceneObject.h"
#include "tarnikhost/Prelude.h"

namespace engine {
// Names are enough here, since the header only passes these two by reference.
class Image;
class RectTransform;
}  // namespace engine

namespace tarnikhost {

// Static helpers without state. The setters of one coordinate read the whole vector, replace one
// element through With and write it back; the Add forms read the current value and go through the
// matching setter. The path lookups share FindChild, apart from GetChildControl, which asks the
// node itself.
class SceneNodeExtension {
public:
    template <class T>
    static T& GetOrAddComponent(SceneObject& node) {
        return node.GetOrAddComponent<T>();
    }
    // For a type that is known only at run time.
    static Component& GetOrAddComponent(SceneObject& node, const Type& type);

    // Null can mean two things: no child at the path, or a child without a T. Only the first is
    // logged, and showErrmessage turns that off.
    template <class T>
    static Ref<T> FindComponent(const SceneObject& selfTransform, std::string_view path, bool showErrmessage = true) {
        const Ref<SceneObject> child = FindChild(selfTransform, path, showErrmessage);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // Adds the component if the child lacks it, so null means only that the path leads nowhere.
    template <class T>
    static Ref<T> FindAndSetComponent(const SceneObject& selfTransform, std::string_view path) {
        const Ref<SceneObject> child = FindChild(selfTransform, path, true);
        return child ? &child->GetOrAddComponent<T>() : nullptr;
    }

    // Throws if there is no such child.
    template <class T>
    static Ref<T> GetChildControl(const SceneObject& node, std::string_view path) {
        return node.Find(path)->GetComponent<T>();
    }

    // Without anything to pick from, both log an error and give the default value.
    template <class List>
    static std::iter_value_t<decltype(std::begin(std::declval<const List&>()))> RandomList(const List& randomList) {
        // The upper bound is exclusive: a list of 3 draws index 0, 1 or 2. The list has to support
        // indexing.
        if (std::size(randomList) > 0) return randomList[Random::Range(0, static_cast<int>(std::size(randomList)))];
        ReportNothingToPick(false);
        return {};
    }
    // Takes a list that may be null, which gets a log message of its own. An empty list is left to
    // the overload above.
    template <class List>
    static typename List::value_type RandomList(List* randomList) {
        if (randomList) return RandomList(*randomList);
        ReportNothingToPick(true);
        return {};
    }

    // False for a template.
    static bool InScene(const SceneObject& node);
    static void SetLayerRecursively(SceneObject& node, int layer) { node.SetLayerRecursively(layer); }
    // By a row of the Sprite table, or else by the name of the sprite's file.
    static void SetImage(Image& image, std::string_view imageName);

    // Between the world and the ground plane.
    static Vec2 ToVector2(const Vec3& vector) { return {vector.x, vector.z}; }
    // The second coordinate becomes z: (3, 5) gives (3, 0, 5), or (3, y, 5) with a height passed
    // in.
    static Vec3 ToVector3(const Vec2& vector, float y = 0) { return {vector.x, y, vector.y}; }

    // Sets x alone; the anchored y is read back and kept.
    static void SetAnchoredPositionX(RectTransform& transform, float newValue);
    static void SetAnchoredPositionY(RectTransform& transform, float newValue);

    // In world space. With counts x, y, z as 0, 1, 2, so setting y to 5 on a node at (1, 2, 3)
    // moves it to (1, 5, 3).
    static void SetPositionX(SceneObject& node, float value) { node.SetPosition(With(node.Position(), 0, value)); }
    static void SetPositionY(SceneObject& node, float value) { node.SetPosition(With(node.Position(), 1, value)); }
    static void SetPositionZ(SceneObject& node, float value) { node.SetPosition(With(node.Position(), 2, value)); }
    // A negative delta moves the node back: -4 on x = 1 gives -3.
    static void AddPositionX(SceneObject& node, float delta) { SetPositionX(node, node.Position().x + delta); }
    static void AddPositionY(SceneObject& node, float delta) { SetPositionY(node, node.Position().y + delta); }
    static void AddPositionZ(SceneObject& node, float delta) { SetPositionZ(node, node.Position().z + delta); }

    // Local space is relative to the parent, so under a moved or turned parent this differs from
    // SetPositionX.
    static void SetLocalPositionX(SceneObject& node, float value) {
        node.SetLocalPosition(With(node.LocalPosition(), 0, value));
    }
    static void SetLocalPositionY(SceneObject& node, float value) {
        node.SetLocalPosition(With(node.LocalPosition(), 1, value));
    }
    static void SetLocalPositionZ(SceneObject& node, float value) {
        node.SetLocalPosition(With(node.LocalPosition(), 2, value));
    }
    static void AddLocalPositionX(SceneObject& node, float delta) {
        SetLocalPositionX(node, node.LocalPosition().x + delta);
    }
    static void AddLocalPositionY(SceneObject& node, float delta) {
        SetLocalPositionY(node, node.LocalPosition().y + delta);
    }
    static void AddLocalPositionZ(SceneObject& node, float delta) {
        SetLocalPositionZ(node, node.LocalPosition().z + delta);
    }

    // Replaces one factor of the local scale and leaves the other two, so a uniform scale does not
    // stay uniform.
    static void SetLocalScaleX(SceneObject& node, float value) {
        node.SetLocalScale(With(node.LocalScale(), 0, value));
    }
    static void SetLocalScaleY(SceneObject& node, float value) {
        node.SetLocalScale(With(node.LocalScale(), 1, value));
    }
    static void SetLocalScaleZ(SceneObject& node, float value) {
        node.SetLocalScale(With(node.LocalScale(), 2, value));
    }
    // The delta is added, not multiplied: 0.5 on a scale of 2 gives 2.5.
    static void AddLocalScaleX(SceneObject& node, float delta) { SetLocalScaleX(node, node.LocalScale().x + delta); }
    static void AddLocalScaleY(SceneObject& node, float delta) { SetLocalScaleY(node, node.LocalScale().y + delta); }
    static void AddLocalScaleZ(SceneObject& node, float delta) { SetLocalScaleZ(node, node.LocalScale().z + delta); }

    static void LookAt2D(SceneObject& node, const Vec2& lookAtPoint2D);

    // The rotation that turns the axis `selfDirection` towards the target.
    static Quat GetLookTarget(const Vec3& selfPos, const Vec3& targetPos, const Vec3& selfDirection,
                              const Vec3& upwards = Axis::Up);
    // Measures from the node's world position, so targetPos has to be in world space too. The
    // result is only returned; the node does not turn until the caller sets it.
    static Quat GetLookTarget(const SceneObject& selfTransform, const Vec3& targetPos,
                              const Vec3& selfDirection = Axis::Forward, const Vec3& upwards = Axis::Up) {
        return GetLookTarget(selfTransform.Position(), targetPos, selfDirection, upwards);
    }
    // Reads the target's position and not its rotation. Up is always the world's here, as no other
    // can be passed.
    static Quat GetLookTarget(const SceneObject& selfTransform, const SceneObject& lookTarget,
                              const Vec3& selfDirection) {
        return GetLookTarget(selfTransform, lookTarget.Position(), selfDirection);
    }

private:
    // The lookup behind FindComponent and FindAndSetComponent. It returns null for a missing child
    // whether or not it reports it.
    static Ref<SceneObject> FindChild(const SceneObject& parent, std::string_view path, bool reportMissing);
    // Kept out of the templates, so that they need no logging of their own.
    static void ReportNothingToPick(bool isNull);

    // Works on its own copy of the vector. The axis must be 0, 1 or 2, as it is used directly as
    // an index.
    static Vec3 With(Vec3 vector, int axis, float value) {
        vector[axis] = value;
        return vector;
    }
};

}  // namespace tarnikhost
