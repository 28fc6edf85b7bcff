/*
 * Keeps each object in an entry that two indexes share: one by name, which Spawn searches for a
 * free object, and one by the target's address, which serves the other lookups. Register adds an
 * entry to both and Discard takes it out of both, so they must change together. Releasing first
 * gathers the candidates, then orders them, and then discards as many from the front as expiry and
 * capacity call for. Objects' hooks may call back into the pool, so the order of steps around them
 * matters.
 */
#include "tarnik/objectpool/ObjectPool.h"

#include <algorithm>

#include "tarnik/reference/ReferencePool.h"
#include "tarnik/utility/Cast.h"

namespace tarnik {

struct ObjectPoolBase::Entry final : IReference {
    bool IsInUse() const { return SpawnCount > 0; }
    bool CanRelease() const { return !IsInUse() && !Held->Locked && Held->CustomCanReleaseFlag(); }
    void Clear() override { *this = Entry(); }

    ObjectBase* Held = nullptr;
    // The target's address, which stays known when somebody else destroys the target.
    const Object* Key = nullptr;
    // Goes from 0 to 1 and back, since Spawn takes only entries that stand at 0.
    int SpawnCount = 0;
};

int ObjectPoolBase::CanReleaseCount() {
    return static_cast<int>(ReleaseCandidates().size());
}

std::vector<ObjectInfo> ObjectPoolBase::GetAllObjectInfos() const {
    std::vector<ObjectInfo> infos;
    for (const auto& [target, entry] : m_ObjectMap) {
        const ObjectBase& obj = *entry->Held;
        infos.push_back(
            {obj.Name(), obj.Locked, obj.CustomCanReleaseFlag(), obj.Priority, obj.LastUseTime, entry->SpawnCount});
    }
    return infos;
}

void ObjectPoolBase::Register(ObjectBase* obj, bool spawned) {
    const Object* target = TargetOf(obj);
    if (Entry* earlier = Find(target)) {
        // The address can only be taken by a target that no longer exists.
        Require(!earlier->Held->Target(), "Target '{0}' is invalid.", obj->Name());
        // The stale entry must leave before the new one is added, because both have the same
        // address as their key.
        Discard(*earlier, false);
    }

    auto* entry = ReferencePool::Acquire<Entry>();
    entry->Held = obj;
    entry->Key = target;
    entry->SpawnCount = spawned ? 1 : 0;
    if (spawned) obj->OnSpawn();
    m_Objects.Add(obj->Name(), entry);
    m_ObjectMap.Add(target, entry);
    // The new object can be the one that goes. With a capacity of 2 and two objects in use, a
    // third that is registered as free is the only candidate and is released before this method
    // returns.
    if (Count() > Capacity) Release();
}

ObjectBase* ObjectPoolBase::Spawn(std::string_view name) {
    Entry* entry = FindFree(name);
    if (!entry) return nullptr;
    // Counted before the hook runs, so that a nested call can neither spawn nor release the same
    // object.
    ++entry->SpawnCount;
    entry->Held->LastUseTime = Clock::UtcNow();
    entry->Held->OnSpawn();
    return entry->Held;
}

void ObjectPoolBase::Unspawn(Object* target) {
    Entry& entry = Existing(target);
    Require(entry.IsInUse(), "Object '{0}' spawn count is less than 0.", entry.Held->Name());
    // The object still counts as in use during its hook and cannot be released from there.
    entry.Held->OnUnspawn();
    entry.Held->LastUseTime = Clock::UtcNow();
    --entry.SpawnCount;
    // This may release the very object that was just returned.
    if (Count() > Capacity) Release();
}

void ObjectPoolBase::SetLocked(Object* target, bool locked) {
    Existing(target).Held->Locked = locked;
}

void ObjectPoolBase::SetPriority(Object* target, int priority) {
    Existing(target).Held->Priority = priority;
}

// A null target throws instead of giving false.
bool ObjectPoolBase::ReleaseObject(Object* target) {
    Entry* entry = Find(target);
    if (!entry || !entry->CanRelease()) return false;
    Discard(*entry, false);
    return true;
}

void ObjectPoolBase::Release() {
    std::vector<Ref<Entry>>& candidates = ReleaseCandidates();
    const Ticks now = Clock::UtcNow();
    // With an ExpireTime of 10, an object last used 12 seconds ago has expired; Never turns expiry
    // off.
    const auto hasExpired = [&](const Entry* entry) {
        return ExpireTime < Never && ToSeconds(now - entry->Held->LastUseTime) >= ExpireTime;
    };
    // At equal priority the one unused for longest goes first; priority 0 goes before priority 1
    // however recently it was used.
    const auto goesBefore = [](const Entry* a, const Entry* b) {
        return std::pair(a->Held->Priority, a->Held->LastUseTime) < std::pair(b->Held->Priority, b->Held->LastUseTime);
    };

    // The expired ones go whatever the capacity, the last one registered first.
    auto chosen = candidates.begin();
    // Moving an expired one to the front shifts those before it up by one, so the next to examine
    // is then at the same position and `at` stays. From A B C D with B and D expired, the order
    // becomes D A B C and then D B A C, with two chosen.
    for (auto left = candidates.size(), at = left; left > 0; --left) {
        const auto candidate = candidates.begin() + (at - 1);
        if (hasExpired(*candidate)) {
            std::rotate(chosen++, candidate, candidate + 1);
        } else {
            --at;
        }
    }
    // A selection pass that swaps as it goes, which settles which of equally wanted objects goes first.
    for (; chosen != candidates.end() && Count() - (chosen - candidates.begin()) > Capacity; ++chosen) {
        // Count includes objects in use and locked ones. With 5 objects, a capacity of 3 and 1
        // expired, 5 - 1 = 4 is still too many, so one more is chosen and 5 - 2 = 3 ends the loop.
        // If the candidates run out first, the pool stays above its capacity.
        for (auto later = chosen + 1; later != candidates.end(); ++later) {
            if (goesBefore(*later, *chosen)) std::iter_swap(chosen, later);
        }
    }
    ReleaseFirstCandidates(chosen - candidates.begin());
}

void ObjectPoolBase::ReleaseAllUnused() {
    ReleaseFirstCandidates(ReleaseCandidates().size());
}

void ObjectPoolBase::Update(float, float realElapseSeconds) {
    m_AutoReleaseTime += realElapseSeconds;
    if (m_AutoReleaseTime >= AutoReleaseInterval) Release();
}

void ObjectPoolBase::Shutdown() {
    // Both indexes are emptied before the first object is released, so a hook that calls back
    // finds an empty pool. Objects in use and locked ones go too.
    m_Objects.Clear();
    m_CachedCanReleaseObjects.clear();
    for (const auto& [target, entry] : std::exchange(m_ObjectMap, {})) Discard(*entry, true);
}

Object* ObjectPoolBase::TargetOf(const ObjectBase* obj) {
    Require(obj, "Object is invalid.");
    return obj->Target();
}

ObjectPoolBase::Entry* ObjectPoolBase::Find(const Object* target) const {
    Require(target, "Target is invalid.");
    Entry* const* entry = m_ObjectMap.Find(target);
    return entry ? *entry : nullptr;
}

ObjectPoolBase::Entry& ObjectPoolBase::Existing(const Object* target) const {
    Entry* entry = Find(target);
    Require(entry, "Can not find target in object pool '{0}', target type is '{1}', target value is '{2}'.", m_Key,
            target->GetType(), target->GetType().Name);
    return *entry;
}

ObjectPoolBase::Entry* ObjectPoolBase::FindFree(std::string_view name) const {
    for (Entry* entry : m_Objects[name]) {
        // An object whose target has been destroyed is passed over, though it keeps its entry
        // until it is released.
        if (!entry->IsInUse() && entry->Held->Target()) return entry;
    }
    return nullptr;
}

// The result is the pool's own list, which the next call overwrites; ReleaseFirstCandidates works
// on what was left in it.
std::vector<Ref<ObjectPoolBase::Entry>>& ObjectPoolBase::ReleaseCandidates() {
    m_CachedCanReleaseObjects.clear();
    for (const auto& [target, entry] : m_ObjectMap) {
        if (entry->CanRelease()) m_CachedCanReleaseObjects.push_back(entry);
    }
    return m_CachedCanReleaseObjects;
}

void ObjectPoolBase::ReleaseFirstCandidates(size_t count) {
    // Every pass restarts the interval, not only the timed one: with an interval of 60, a request
    // after 50 seconds puts the next automatic release at 110.
    m_AutoReleaseTime = 0;
    // Borrowed, because an object's release may call back into the pool.
    std::vector<Ref<Entry>> candidates = std::move(m_CachedCanReleaseObjects);
    for (Entry* entry : std::span(candidates).first(count)) {
        // Asked again, because the release of an earlier candidate may have spawned or locked this
        // one.
        if (entry && entry->CanRelease()) Discard(*entry, false);
    }
    m_CachedCanReleaseObjects = std::move(candidates);
}

void ObjectPoolBase::Discard(Entry& entry, bool isShutdown) {
    ObjectBase* obj = entry.Held;
    // The object must still bear the name it was registered under, or the index by name would keep
    // the entry.
    m_Objects.Remove(obj->Name(), &entry);
    m_ObjectMap.Remove(entry.Key);
    ReferencePool::Release(&entry);
    // Runs after the entry is gone, so a callback no longer finds the object, but before the
    // object itself returns to the reference pool, as it still needs its target.
    obj->Release(isShutdown);
    ReferencePool::Release(obj);
}

}  // namespace tarnik
