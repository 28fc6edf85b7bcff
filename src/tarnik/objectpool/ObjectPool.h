// A pool of objects of one type, each either in use or free. It releases free ones that have expired or exceed its
// capacity, at an interval or on request.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "tarnik/containers/TarnikMultiDictionary.h"
#include "tarnik/objectpool/ObjectBase.h"
#include "tarnik/utility/TypeNamePair.h"

namespace tarnik {

struct ObjectInfo {
    bool IsInUse() const { return SpawnCount > 0; }

    std::string Name;
    bool Locked;
    bool CustomCanReleaseFlag;
    int Priority;
    Ticks LastUseTime;
    int SpawnCount;
};

// An object is addressed by itself or by its target.
class ObjectPoolBase final : public Object {
public:
    static constexpr float Never = std::numeric_limits<float>::max();
    static constexpr int Unlimited = std::numeric_limits<int>::max();

    explicit ObjectPoolBase(TypeNamePair key) : m_Key(std::move(key)) {}

    const std::string& Name() const { return m_Key.Name; }
    std::string FullName() const { return m_Key.ToString(); }
    const Type& ObjectType() const { return *m_Key.Type; }
    int Count() const { return static_cast<int>(m_ObjectMap.size()); }
    int CanReleaseCount();
    std::vector<ObjectInfo> GetAllObjectInfos() const;

    void Register(ObjectBase* obj, bool spawned);
    bool CanSpawn(std::string_view name = {}) const { return FindFree(name) != nullptr; }
    // The oldest free object of that name; null if there is none.
    ObjectBase* Spawn(std::string_view name = {});

    void Unspawn(Object* target);
    void Unspawn(ObjectBase* obj) { Unspawn(TargetOf(obj)); }
    void SetLocked(Object* target, bool locked);
    void SetLocked(ObjectBase* obj, bool locked) { SetLocked(TargetOf(obj), locked); }
    void SetPriority(Object* target, int priority);
    void SetPriority(ObjectBase* obj, int priority) { SetPriority(TargetOf(obj), priority); }
    // False for one that is unknown, in use, locked or unwilling.
    bool ReleaseObject(Object* target);
    bool ReleaseObject(ObjectBase* obj) { return ReleaseObject(TargetOf(obj)); }

    void Release();
    void ReleaseAllUnused();
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

    // Real seconds between two automatic releases.
    float AutoReleaseInterval = Never;
    int Capacity = Unlimited;
    // Seconds from its last use until a free object expires.
    float ExpireTime = Never;

private:
    struct Entry;

    static Object* TargetOf(const ObjectBase* obj);

    Entry* Find(const Object* target) const;
    Entry& Existing(const Object* target) const;
    Entry* FindFree(std::string_view name) const;
    std::vector<Ref<Entry>>& ReleaseCandidates();
    void ReleaseFirstCandidates(size_t count);
    void Discard(Entry& entry, bool isShutdown);

    TypeNamePair m_Key;
    TarnikMultiDictionary<std::string, Entry*> m_Objects;
    OrderedMap<const Object*, Entry*> m_ObjectMap;
    std::vector<Ref<Entry>> m_CachedCanReleaseObjects;
    float m_AutoReleaseTime = 0;
};

// A handle on a pool that knows the type of its objects; `->` leads to the rest of the pool.
template <std::derived_from<ObjectBase> T>
class IObjectPool {
public:
    IObjectPool(ObjectPoolBase* pool = nullptr) : m_Pool(pool) {}

    void Register(T* obj, bool spawned) const { m_Pool->Register(obj, spawned); }
    T* Spawn(std::string_view name = {}) const { return static_cast<T*>(m_Pool->Spawn(name)); }

    ObjectPoolBase* operator->() const { return &*m_Pool; }
    explicit operator bool() const { return m_Pool; }

private:
    Ref<ObjectPoolBase> m_Pool;
};

}  // namespace tarnik
