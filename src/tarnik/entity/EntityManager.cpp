/*
 * Shows and hides entities by group and reuses their instances through one object pool per group.
 * Showing takes a pooled instance or has the helper make one, then has the helper create the
 * entity for it, which is initialised, listed in its group and shown. Hiding takes the entity off
 * the list at once, but its instance returns to the pool only in Update. The pool manager and the
 * helper must both be set before a group is added or an entity shown.
 */
#include "tarnik/Modules.h"
#include "tarnik/entity/EntityGroup.h"
#include "tarnik/objectpool/IObjectPoolManager.h"

namespace tarnik {
namespace {

class EntityManager final : public TarnikModule, public IEntityManager {
public:
    void Update(float elapseSeconds, float realElapseSeconds) override {
        // Runs until the queue is empty, so an entity hidden from within OnRecycle is still
        // handled in this pass. It comes before the group updates, so entities shown there can
        // already reuse these instances.
        while (!m_RecycleEntities.IsEmpty()) {
            // The Ref is empty if the entity was destroyed while it waited, and then there is no
            // handle left to give back.
            if (IEntity* entity = m_RecycleEntities.Dequeue()) {
                const EntityGroup& group = GroupOf(*entity);
                // Must precede Unspawn, after which the pool may hand the instance to another
                // entity.
                entity->OnRecycle();
                group.InstancePool->Unspawn(entity->Handle());
            }
        }
        for (size_t i = 0; i < m_EntityGroups.size(); ++i) {
            m_EntityGroups.At(i).second->Update(elapseSeconds, realElapseSeconds);
        }
    }

    // Hides nothing; the instances are released by their pools.
    void Shutdown() override {
        m_EntityGroups.Clear();
        m_RecycleEntities.Clear();
    }

    void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) override {
        Require(objectPoolManager, "Object pool manager is invalid.");
        m_ObjectPoolManager = objectPoolManager;
    }

    void SetEntityHelper(IEntityHelper* helper) override {
        Require(helper, "Entity helper is invalid.");
        m_IEntityHelper = helper;
    }

    int EntityGroupCount() const override { return static_cast<int>(m_EntityGroups.size()); }

    bool AddEntityGroup(std::string_view name, float autoReleaseInterval, int capacity, float expireTime) override {
        RequireSetUp();
        // A taken name is reported by false, while a missing pool manager or helper throws.
        if (FindGroup(name)) return false;
        const auto pool = m_ObjectPoolManager->CreateSingleSpawnObjectPool<InstanceObject>(
            Format("Entity Instance Pool ({0})", name), autoReleaseInterval, capacity, expireTime);
        return m_EntityGroups.Add(std::string(name), std::make_unique<EntityGroup>(name, pool));
    }

    Ref<IEntityGroup> GetGroup(std::string_view name) const override { return FindGroup(name); }

    std::vector<IEntityGroup*> GetAllEntityGroups() const override {
        std::vector<IEntityGroup*> groups;
        for (const auto& [name, group] : m_EntityGroups) groups.push_back(group.get());
        return groups;
    }

    int EntityCount() const override {
        int count = 0;
        for (const auto& [name, group] : m_EntityGroups) count += group->EntityCount();
        return count;
    }

    // Searches the shown entities only: one that was hidden is no longer found, even while it
    // waits to be recycled.
    Ref<IEntity> GetEntity(int entityId) const override {
        for (const auto& [name, group] : m_EntityGroups) {
            for (const Ref<IEntity>& entity : group->Entities()) {
                if (entity && entity->Id() == entityId) return entity;
            }
        }
        return nullptr;
    }

    Ref<IEntity> ShowEntity(std::string_view assetName, std::string_view groupName, const UserData& asset,
                            const UserData& userData) override {
        EntityGroup& group = ExistingGroup(groupName);
        const InstanceObject* reused = group.InstancePool.Spawn(assetName);
        // The id belongs to one showing and not to the instance, so a reused instance gets a new
        // one. The first is 1, and a showing that fails afterwards still uses up its number.
        const int id = ++m_Serial;
        const InstanceObject& instance =
            reused ? *reused : Adopt(group, assetName, m_IEntityHelper->InstantiateEntity(asset));
        return Show(id, group, instance, !reused, userData);
    }

    Ref<IEntity> AddEntityAndShow(std::string_view assetName, std::string_view groupName, Object* instance,
                                  const UserData& userData) override {
        EntityGroup& group = ExistingGroup(groupName);
        return Show(++m_Serial, group, Adopt(group, assetName, instance), true, userData);
    }

    void HideEntity(IEntity& entity, const UserData& userData) override {
        EntityGroup& group = GroupOf(entity);
        // Stops an entity from being hidden a second time, which would queue it twice and unspawn
        // its instance twice.
        group.RequireShown(entity);
        // Called while the entity is still listed, so it can be found through its group during
        // OnHide.
        entity.OnHide(false, userData);
        group.Remove(entity);
        m_RecycleEntities.Enqueue(&entity);
    }

private:
    // Goes from the interface the entity knows to the class that has the pool. An entity without a
    // group, or with a group of another class, throws.
    static EntityGroup& GroupOf(const IEntity& entity) {
        EntityGroup* group = entity.EntityGroup().As<EntityGroup>();
        Require(group, "Entity group is invalid.");
        return *group;
    }

    void RequireSetUp() const {
        Require(m_ObjectPoolManager, "You must set Object pool manager");
        Require(m_IEntityHelper, "You must set Entity helper");
    }

    EntityGroup* FindGroup(std::string_view name) const {
        const auto* group = m_EntityGroups.Find(name);
        return group ? group->get() : nullptr;
    }

    EntityGroup& ExistingGroup(std::string_view name) const {
        RequireSetUp();
        EntityGroup* group = FindGroup(name);
        Require(group, "Entity group '{0}' is not exist.", name);
        return *group;
    }

    // Puts an instance made outside the pool under the pool's care, together with the helper that
    // can release it. After hiding, Update returns it like any reused one.
    const InstanceObject& Adopt(EntityGroup& group, std::string_view assetName, Object* instance) {
        InstanceObject* obj = InstanceObject::Create(assetName, instance, m_IEntityHelper);
        group.InstancePool.Register(obj, true);
        return *obj;
    }

    Ref<IEntity> Show(int id, EntityGroup& group, const InstanceObject& instance, bool isNewInstance,
                      const UserData& userData) {
        const Ref<IEntity> entity = m_IEntityHelper->CreateEntity(*instance.Target(), group, userData);
        Require(entity, "Can not create entity in entity helper.");
        // The order matters: OnInit receives the id and the group before the entity is listed, and
        // it is listed before OnShow. An entity can therefore hide itself from within OnShow and
        // still pass RequireShown.
        entity->OnInit(id, instance.Name(), isNewInstance, group, userData);
        group.Add(*entity);
        entity->OnShow(userData);
        return entity;
    }

    OrderedMap<std::string, std::unique_ptr<EntityGroup>> m_EntityGroups;
    RingQueue<Ref<IEntity>> m_RecycleEntities;
    Ref<IObjectPoolManager> m_ObjectPoolManager;
    Ref<IEntityHelper> m_IEntityHelper;
    int m_Serial = 0;
};

}  // namespace

void RegisterEntityModule() {
    RegisterModule<IEntityManager, EntityManager>("Entity");
}

}  // namespace tarnik
