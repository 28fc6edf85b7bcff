// What the core's entity module drives in the scene: it attaches the logic, and keeps its faults from the other
// entities.
#pragma once

#include "engine/scene/Component.h"
#include "tarnik/entity/IEntityManager.h"
#include "tarnik/reference/IReference.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class EntityLogic;

// Carries a show's arguments through the core.
struct ShowEntityInfo : IReference {
    static ShowEntityInfo* Create(const Type* entityLogicType, SceneObject* parent, const base::UserData& userData);
    void Clear() override { *this = {}; }

    const Type* EntityLogicType = nullptr;
    base::UserData UserData;
    Ref<SceneObject> Parent;
};

class Entity : public Component, public IEntity {
public:
    int Id() const override { return m_Id; }
    const std::string& EntityAssetName() const override { return m_EntityAssetName; }
    Object* Handle() const override;
    Ref<IEntityGroup> EntityGroup() const override { return m_EntityGroup; }
    Ref<EntityLogic> Logic() const { return m_EntityLogic; }

    void OnInit(int entityId, std::string_view entityAssetName, bool isNewInstance, IEntityGroup& entityGroup,
                const UserData& userData) override;
    void OnRecycle() override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Where the object waits while it is hidden.
    Ref<SceneObject> GroupNode;

private:
    template <class Step>
    void Run(const char* stepName, Step step);

    int m_Id = 0;
    std::string m_EntityAssetName;
    Ref<IEntityGroup> m_EntityGroup;
    Ref<EntityLogic> m_EntityLogic;
};

class EntityHelperBase : public Component, public IEntityHelper {};

class DefaultEntityHelper : public EntityHelperBase {
public:
    Object* InstantiateEntity(const UserData& entityAsset) override;
    IEntity* CreateEntity(Object& entityInstance, IEntityGroup& entityGroup, const UserData& userData) override;
    void ReleaseEntity(Object& entityInstance) override;
};

}  // namespace tarnikhost
