// The module that shows and hides entities in named groups, each with a pool of instances by asset name. The engine
// layer implements the entities and the helper, as Objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/UserData.h"
#include "tarnik/Prelude.h"

namespace tarnik {

class IEntity;
class IObjectPoolManager;

class IEntityGroup : public Object {
public:
    virtual const std::string& Name() const = 0;
    // The shown entities, in the order of showing. Not for a walk that shows or hides any.
    virtual const std::vector<Ref<IEntity>>& Entities() const = 0;
    virtual void SetEntityInstanceLocked(IEntity* entity, bool locked) = 0;
    virtual void SetEntityInstancePriority(IEntity* entity, int priority) = 0;

    int EntityCount() const { return static_cast<int>(Entities().size()); }
    void GetAllEntities(std::vector<Ref<IEntity>>* results) const;
    Ref<IEntity> GetEntity(std::string_view entityAssetName) const;
    void GetEntities(std::string_view entityAssetName, std::vector<Ref<IEntity>>* results) const;
};

class IEntity {
public:
    virtual ~IEntity() = default;

    virtual int Id() const = 0;
    virtual const std::string& EntityAssetName() const = 0;
    // The instance.
    virtual Object* Handle() const = 0;
    virtual Ref<IEntityGroup> EntityGroup() const = 0;

    virtual void OnInit(int entityId, std::string_view entityAssetName, bool isNewInstance, IEntityGroup& entityGroup,
                        const UserData& userData) = 0;
    virtual void OnRecycle() = 0;
    virtual void OnShow(const UserData& userData) = 0;
    virtual void OnHide(bool isShutdown, const UserData& userData) = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

class IEntityHelper {
public:
    virtual ~IEntityHelper() = default;
    virtual Object* InstantiateEntity(const UserData& entityAsset) = 0;
    virtual IEntity* CreateEntity(Object& entityInstance, IEntityGroup& entityGroup, const UserData& userData) = 0;
    virtual void ReleaseEntity(Object& entityInstance) = 0;
};

class IEntityManager {
public:
    virtual ~IEntityManager() = default;

    virtual void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) = 0;
    virtual void SetEntityHelper(IEntityHelper* helper) = 0;

    virtual int EntityGroupCount() const = 0;
    // False if the name is taken. The three figures are those of the group's pool.
    virtual bool AddEntityGroup(std::string_view groupName, float autoReleaseInterval, int capacity,
                                float expireTime) = 0;
    virtual Ref<IEntityGroup> GetGroup(std::string_view groupName) const = 0;
    virtual std::vector<IEntityGroup*> GetAllEntityGroups() const = 0;

    virtual int EntityCount() const = 0;
    virtual Ref<IEntity> GetEntity(int entityId) const = 0;
    virtual Ref<IEntity> ShowEntity(std::string_view entityAssetName, std::string_view entityGroupName,
                                    const UserData& entityAsset, const UserData& userData = {}) = 0;
    // Adopts an instance that exists already.
    virtual Ref<IEntity> AddEntityAndShow(std::string_view entityAssetName, std::string_view entityGroupName,
                                          Object* entityInstance, const UserData& userData = {}) = 0;
    // The entity leaves its group after its OnHide; its instance becomes free in the next update.
    virtual void HideEntity(IEntity& entity, const UserData& userData = {}) = 0;
};

}  // namespace tarnik
