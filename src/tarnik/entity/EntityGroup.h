// A group as the entity module sees it: the shown entities and the pool of their instances.
#pragma once

#include "tarnik/entity/IEntityManager.h"
#include "tarnik/objectpool/ObjectPool.h"

namespace tarnik {

// The pool's record of an entity instance. It carries the helper along because Release receives
// only a flag and needs the helper to get rid of the instance.
class InstanceObject final : public ObjectBase {
public:
    static InstanceObject* Create(std::string_view name, Object* entityInstance, IEntityHelper* helper);
    void Release(bool isShutdown) override;

private:
    Ref<IEntityHelper> m_EntityHelper;
};

class EntityGroup final : public IEntityGroup {
public:
    EntityGroup(std::string_view name, IObjectPool<InstanceObject> pool) : InstancePool(pool), m_Name(name) {}

    const std::string& Name() const override { return m_Name; }
    const std::vector<Ref<IEntity>>& Entities() const override { return m_Entities; }
    void SetEntityInstanceLocked(IEntity* entity, bool locked) override;
    void SetEntityInstancePriority(IEntity* entity, int priority) override;

    // Does not look for duplicates: an entity added twice would be updated twice per frame, though
    // Remove would take out both entries.
    void Add(IEntity& entity) { m_Entities.push_back(&entity); }
    void RequireShown(const IEntity& entity) const;
    void Remove(IEntity& entity);
    void Update(float elapseSeconds, float realElapseSeconds);

    const IObjectPool<InstanceObject> InstancePool;

private:
    std::string m_Name;
    // In the order in which they were shown. Empty entries stay until the next Remove sweeps them
    // out.
    std::vector<Ref<IEntity>> m_Entities;
};

}  // namespace tarnik
