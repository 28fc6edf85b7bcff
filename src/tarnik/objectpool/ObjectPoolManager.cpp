/*
 * Owns the pools in a map keyed by object type and name, and hands out plain pointers and
 * references to them. Update passes the frame's time to each pool, which decides for itself when
 * to release. A pool is shut down before it is freed, so that its objects are released first.
 */
#include "tarnik/Modules.h"
#include "tarnik/objectpool/IObjectPoolManager.h"
#include "tarnik/utility/Cast.h"

namespace tarnik {
namespace {

class ObjectPoolManager final : public TarnikModule, public IObjectPoolManager {
public:
    int Priority() const override { return 6; }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        // Goes by index and reads the size anew each time, because a released object may create a
        // pool while the loop runs. Such a pool could disturb an iterator.
        for (size_t i = 0; i < m_ObjectPools.size(); ++i) {
            m_ObjectPools.At(i).second->Update(elapseSeconds, realElapseSeconds);
        }
    }

    void Shutdown() override {
        // All pools are emptied before the first is freed, so an object's release can still look
        // up another pool.
        for (size_t i = 0; i < m_ObjectPools.size(); ++i) m_ObjectPools.At(i).second->Shutdown();
        m_ObjectPools.Clear();
    }

    ObjectPoolBase* FindPool(const TypeNamePair& key) const override {
        const auto* pool = m_ObjectPools.Find(key);
        return pool ? pool->get() : nullptr;
    }

    ObjectPoolBase& CreatePool(const TypeNamePair& key, float autoReleaseInterval, int capacity,
                               float expireTime) override {
        // A taken key throws and leaves the existing pool and its settings as they were.
        Require(m_ObjectPools.Add(key, std::make_unique<ObjectPoolBase>(key)), "Already exist object pool '{0}'.", key);
        ObjectPoolBase& pool = *FindPool(key);
        pool.AutoReleaseInterval = autoReleaseInterval;
        pool.Capacity = capacity;
        pool.ExpireTime = expireTime;
        return pool;
    }

    bool DestroyPool(const TypeNamePair& key) override {
        // An unknown key skips the shutdown, and the removal then gives false.
        if (ObjectPoolBase* pool = FindPool(key)) pool->Shutdown();
        return m_ObjectPools.Remove(key);
    }

    std::vector<ObjectPoolBase*> GetAllObjectPools() const override {
        std::vector<ObjectPoolBase*> pools;
        for (const auto& [key, pool] : m_ObjectPools) pools.push_back(pool.get());
        return pools;
    }

private:
    // Held by pointer, so a pool keeps its address when the map grows.
    OrderedMap<TypeNamePair, std::unique_ptr<ObjectPoolBase>, TypeNamePair::Hash> m_ObjectPools;
};

}  // namespace

void IObjectPoolManager::Release() {
    // Works on a copy of the list, which a pool created meanwhile does not alter.
    for (ObjectPoolBase* pool : GetAllObjectPools()) pool->Release();
}

void IObjectPoolManager::ReleaseAllUnused() {
    for (ObjectPoolBase* pool : GetAllObjectPools()) pool->ReleaseAllUnused();
}

TypeNamePair IObjectPoolManager::KeyOf(const Type* objectType, std::string_view name) {
    Require(objectType, "Object type is invalid.");
    // Checked here at run time, since a Type pointer tells the compiler nothing about the class.
    Require(DerivesFrom<ObjectBase>(*objectType), "Object type '{0}' is invalid.", *objectType);
    return {*objectType, name};
}

void RegisterObjectPoolModule() {
    RegisterModule<IObjectPoolManager, ObjectPoolManager>("ObjectPool");
}

}  // namespace tarnik
