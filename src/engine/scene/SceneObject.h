// A node of the scene: a name, a pose, ordered children and the components that make it something.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Type.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

// ActiveOnly passes over children that are switched off, with all below them.
enum class Search { ActiveOnly, All };
// Which pose stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Object {
public:
    // An empty object at its parent's origin, or among the scene's roots.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    // At the end of the frame, with everything below it.
    void Destroy();

    std::string Name;
    int Layer = DefaultLayer;
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return m_ActiveSelf; }
    // Never true in a prototype.
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Wakes, enables or disables the components below before it returns.
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return m_Parent; }
    // Makes this the last child, also under the same parent.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    // Copy it before a walk that may reparent.
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& Child(int index) const { return *m_Children.at(index); }
    int SiblingIndex() const;
    // An index outside the list means its nearer end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    // By a path such as "Bin/Mouth" or "../Door", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    // The first of that name anywhere below, in pre-order, active or not.
    Ref<SceneObject> FindBelow(std::string_view name) const;
    // From the root, for messages.
    std::string Path() const;

    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return Refreshed().m_WorldRotation; }
    // The product of the scales above; exact unless a turned parent is scaled unevenly.
    Vec3 WorldScale() const { return Refreshed().m_WorldScale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    // Angles read back as they were written, until the rotation changes in another way.
    Vec3 LocalEulerAngles() const;
    Vec3 EulerAngles() const;
    void SetLocalEulerAngles(const Vec3& angles);
    void SetEulerAngles(const Vec3& angles);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const { return Refreshed().m_WorldMatrix; }
    Vec3 LocalToWorld(const Vec3& point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    // An axis that is scaled to nothing gives 0.
    Vec3 WorldToLocal(const Vec3& point) const;
    // Differs after any change of the world pose, for whoever caches something made from it.
    uint32_t PoseVersion() const { return Refreshed().m_PoseVersion; }

    // A component added by class can be copied with its object, even if content does not know its name.
    template <class T>
    static const Type& Constructible() {
        const Type& type = TypeOf<T>();
        if (!type.Make)
            const_cast<Type&>(type).Make = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        return type;
    }

    // Wakes the new component at once if the object is active.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(Constructible<T>()));
    }
    Component& AddComponent(const Type& type);

    template <class T>
    T& GetOrAddComponent() {
        T* found = FindOwn<T>();
        return found ? *found : AddComponent<T>();
    }

    // T is a component class, a base class or an interface. The searches begin with this object.
    template <class T>
    Ref<T> GetComponent() const {
        return FindOwn<T>();
    }
    Ref<Component> GetComponent(const Type& type) const;

    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        for (const SceneObject* node = this; node; node = node->m_Parent) {
            if (node != this && search == Search::ActiveOnly && !node->m_ActiveSelf) continue;
            if (T* found = node->FindOwn<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        Visit(search, [&](const SceneObject& node) { return !(found = node.FindOwn<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Visit(search, [&](const SceneObject& node) {
            for (const auto& component : node.m_Components) {
                if (T* match = Match<T>(*component)) found.emplace_back(match);
            }
            return true;
        });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Walks this object and those below in pre-order, while the visitor returns true. It must not reparent them.
    template <class Visitor>
    bool Visit(Search search, const Visitor& visitor) const {
        if (!visitor(const_cast<SceneObject&>(*this))) return false;
        for (const SceneObject* child : m_Children) {
            if ((search == Search::All || child->m_ActiveSelf) && !child->Visit(search, visitor)) return false;
        }
        return true;
    }

private:
    friend class Scene;
    friend class ObjectAssembly;

    explicit SceneObject(std::string name) : Name(std::move(name)) {}

    template <class T>
    static T* Match(Component& component) {
        return component.m_IsDoomed ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    T* FindOwn() const {
        for (const auto& component : m_Components) {
            if (T* match = Match<T>(*component)) return match;
        }
        return nullptr;
    }

    const SceneObject& Refreshed() const {
        if (m_IsPoseStale) RefreshPose();
        return *this;
    }

    Component& Attach(const Type& type);
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void NotifyChildrenChanged();
    void RefreshActivity();
    void SpreadActivity(bool parentIsActive, std::vector<Component*>& affected);
    void RefreshPose() const;
    void InvalidatePose();

    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;  // owned
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_IsSceneRoot = false;
    bool m_IsDoomed = false;
    mutable bool m_IsPoseStale = true;
    uint32_t m_PoseVersion = 1;

    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation{1, 0, 0, 0};
    Vec3 m_LocalScale{1};

    struct WrittenAngles {
        Vec3 Angles{0};
        Quat Rotation{1, 0, 0, 0};
    };
    WrittenAngles m_LocalAngles, m_WorldAngles;

    mutable Mat4 m_WorldMatrix{1};
    mutable Quat m_WorldRotation{1, 0, 0, 0};
    mutable Vec3 m_WorldScale{1};
};

// A copy of a prototype or of a live object, with the original's local pose and name, awake before this returns.
// References within the original lead into the copy; those that lead outside stay. Only described fields are copied.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace engine
