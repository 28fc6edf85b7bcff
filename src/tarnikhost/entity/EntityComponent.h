// Shows, finds and hides entities. Each logic class has a group named after it; within a group, the asset name picks
// the hidden instances that a show may reuse.
#pragma once

#include <concepts>

#include "base/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "tarnikhost/entity/Entity.h"
#include "tarnikhost/entity/EntityLogic.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

// The figures of a group's pool. By default it keeps every instance.
struct EntityPoolLimits {
    float AutoReleaseInterval = std::numeric_limits<float>::max();
    int Capacity = std::numeric_limits<int>::max();
    float ExpireTime = std::numeric_limits<float>::max();
};

class EntityComponent : public TarnikComponent {
public:
    // False if the name is taken. Without a root the group gets an object of its own.
    bool AddEntityGroup(std::string_view entityGroupName, SceneObject* root = nullptr, const EntityPoolLimits& = {});
    template <class T>
    bool AddEntityGroup(SceneObject* root = nullptr, const EntityPoolLimits& limits = {}) {
        return AddEntityGroup(Types::Register<T>().Name, root, limits);
    }

    Ref<SceneObject> GetEntityGroupParent(std::string_view entityGroupName) const;
    template <class T>
    Ref<IEntityGroup> GetEntityGroup() const {
        return m_EntityManager->GetGroup(TypeOf<T>().Name);
    }
    std::vector<IEntityGroup*> GetAllEntityGroups() const { return m_EntityManager->GetAllEntityGroups(); }
    int EntityCount() const { return m_EntityManager->EntityCount(); }
    int EntityGroupCount() const { return m_EntityManager->EntityGroupCount(); }

    template <class T>
    Ref<T> ShowEntity(std::string_view entityAssetName, SceneObject* parent, SceneObject& entityObj,
                      const UserData& userData = {}) {
        return As<T>(Show(SceneObject::Constructible<T>(), entityAssetName, parent, entityObj, userData));
    }
    template <class T>
    Ref<T> ShowEntity(std::string_view entityAssetName, SceneObject& entityObj, const UserData& userData = {}) {
        return ShowEntity<T>(entityAssetName, nullptr, entityObj, userData);
    }

    // Makes an entity of an object that exists already, where it is.
    template <class T>
    Ref<T> AddEntityAndShow(std::string_view entityAssetName, SceneObject& entityObj, const UserData& userData = {}) {
        return As<T>(AddAndShow(SceneObject::Constructible<T>(), entityAssetName, entityObj, userData));
    }

    // From the template of a row of the Entities table. An empty asset name stands for the row's name.
    template <class T>
    Ref<T> ShowEntityFormConfig(std::string_view configName, std::string_view entityAssetName = {},
                                SceneObject* parent = nullptr, const UserData& userData = {}) {
        SceneObject* entityObj = ConfiguredTemplate(configName);
        if (!entityObj) return nullptr;
        return ShowEntity<T>(entityAssetName.empty() ? configName : entityAssetName, parent, *entityObj, userData);
    }

    // The first shown, of those that match.
    template <class T, std::predicate<T&> Predicate>
    Ref<T> GetEntity(Predicate predicate) const {
        const Ref<IEntityGroup> group = GetEntityGroup<T>();
        for (size_t i = 0; group && i < group->Entities().size(); ++i) {
            T* logic = As<T>(LogicOf(group->Entities()[i]));
            if (logic && predicate(*logic)) return logic;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetEntity(std::string_view entityAssetName = {}) const {
        return GetEntity<T>(Named{entityAssetName});
    }

    template <class T, std::predicate<T&> Predicate>
    void GetEntities(Predicate predicate, std::vector<Ref<T>>* results) const {
        if (!results) return Log::Error("Results is invalid.");
        results->clear();
        if (!GetEntityGroup<T>()) return Log::Error("Entity group {0} is not found.", TypeOf<T>().Name);
        GetEntity<T>([&](T& logic) {
            if (predicate(logic)) results->push_back(&logic);
            return false;
        });
    }
    template <class T>
    void GetEntities(std::string_view entityAssetName, std::vector<Ref<T>>* results) const {
        GetEntities<T>(Named{entityAssetName}, results);
    }
    template <class T>
    void GetEntities(std::vector<Ref<T>>* results) const {
        GetEntities<T>(Named{}, results);
    }

    // Throws for an entity that is not shown.
    void HideEntity(IEntity& entity, const UserData& userData = {}) { m_EntityManager->HideEntity(entity, userData); }
    void HideEntity(EntityLogic& logic, const UserData& userData = {}) { HideEntity(*logic.Entity(), userData); }
    void HideGroup(std::string_view entityGroupName, std::string_view entityAssetName = {});
    template <class T>
    void HideGroupEntity(std::string_view entityAssetName = {}) {
        HideGroup(TypeOf<T>().Name, entityAssetName);
    }

    void Describe(Fields& fields) override;

private:
    // An empty name matches all.
    struct Named {
        std::string_view AssetName;
        bool operator()(const EntityLogic& logic) const {
            return AssetName.empty() || logic.Entity()->EntityAssetName() == AssetName;
        }
    };

    template <class T>
    static T* As(EntityLogic* logic) {
        return static_cast<T*>(logic);
    }
    static EntityLogic* LogicOf(IEntity* entity);
    static SceneObject* ConfiguredTemplate(std::string_view configName);

    void OnWake() override { m_EntityManager = WakeWith<IEntityManager>("Entity"); }
    void OnStart() override;
    EntityLogic* Show(const Type& logicType, std::string_view entityAssetName, SceneObject* parent,
                      SceneObject& entityObj, const UserData& userData);
    EntityLogic* AddAndShow(const Type& logicType, std::string_view entityAssetName, SceneObject& entityObj,
                            const UserData& userData);

    Ref<IEntityManager> m_EntityManager;
    std::string m_EntityHelperTypeName = "TarnikHost.DefaultEntityHelper";
    Ref<EntityHelperBase> m_CustomEntityHelper;
    Ref<SceneObject> m_InstanceRoot;
    TextMap<Ref<SceneObject>> m_EntityGroupNodeDict;
};

}  // namespace tarnikhost
