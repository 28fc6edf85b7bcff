/*
 * Hands out recycled objects through one ReferenceCollection per type, which CollectionOf makes on
 * first use. An acquired object comes from that collection's free queue or, when the queue is
 * empty, from the factory; Release clears it and queues it again. Templated calls bring their own
 * factory, while calls with a Type pointer pass CheckedCollectionOf and, where they build objects,
 * use MakeRegistered. Pools::Mutex guards the map of collections, and each collection guards its
 * queue and counters with its own mutex.
 */
#include "tarnik/reference/ReferencePool.h"

#include <atomic>
#include <mutex>

#include "base/OrderedMap.h"
#include "base/RunState.h"
#include "tarnik/containers/RingQueue.h"
#include "tarnik/utility/Cast.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {

// The instances and the free queue of one type.
class ReferenceCollection {
public:
    explicit ReferenceCollection(const Type& type) { m_Counters.Type = &type; }

    IReference* Acquire(ReferencePool::Factory make) {
        std::scoped_lock lock(m_Mutex);
        // A new object goes straight to the caller without entering the queue, so its
        // m_TimesInPool stays 0. After an Add of 2, one Acquire leaves 1 unused and 1 in use.
        IReference* reference = m_References.IsEmpty() ? Create(make) : Dequeue();
        ++m_Counters.UsingReferenceCount;
        ++m_Counters.AcquireReferenceCount;
        reference->Renew();
        return reference;
    }

    void Release(IReference& reference, bool strict) {
        std::scoped_lock lock(m_Mutex);
        // Comes before the queue and the counters change, so a refused second release leaves both
        // as they were.
        Require(!strict || reference.m_TimesInPool == 0, "The reference has been released. name:{0}", *m_Counters.Type);
        Enqueue(reference);
        ++m_Counters.ReleaseReferenceCount;
        --m_Counters.UsingReferenceCount;
    }

    void Add(ReferencePool::Factory make, int count) {
        std::scoped_lock lock(m_Mutex);
        for (; count > 0; --count) Enqueue(*Create(make));
    }

    void Remove(int count) {
        std::scoped_lock lock(m_Mutex);
        // The loop also ends at an empty queue, so a count of 5 with 3 free objects drops 3, and
        // All drops whatever is free. Dropped objects stay in m_Instances, so their memory is
        // kept.
        for (; count > 0 && !m_References.IsEmpty(); --count) {
            Dequeue();
            ++m_Counters.RemoveReferenceCount;
        }
    }

    ReferencePoolInfo Info() {
        std::scoped_lock lock(m_Mutex);
        // Taken from the queue at each call; the other counters are kept up by the operations
        // themselves.
        m_Counters.UnusedReferenceCount = m_References.Count();
        return m_Counters;
    }

private:
    IReference* Create(ReferencePool::Factory make) {
        // Owned before the type is checked, so a wrong object is destroyed when Require throws.
        std::unique_ptr<IReference> made(make(*m_Counters.Type));
        Require(made->GetType() == *m_Counters.Type, "Type is invalid.");
        ++m_Counters.AddReferenceCount;
        return m_Instances.emplace_back(std::move(made)).get();
    }

    void Enqueue(IReference& reference) {
        reference.Expire();
        ++reference.m_TimesInPool;
        m_References.Enqueue(&reference);
    }

    IReference* Dequeue() {
        IReference* reference = m_References.Dequeue();
        --reference->m_TimesInPool;
        return reference;
    }

    // Recursive, so that a constructor run by Create under this lock may use the pool of its own
    // type on the same thread.
    std::recursive_mutex m_Mutex;
    RingQueue<IReference*> m_References;
    ReferencePoolInfo m_Counters;
    std::vector<std::unique_ptr<IReference>> m_Instances;
};

namespace {

struct Pools {
    std::mutex Mutex;
    std::atomic<bool> Strict = false;
    OrderedMap<const Type*, ReferenceCollection*> Collections;
    // Includes those that ClearAll forgot, since their objects may still be in use.
    std::vector<std::unique_ptr<ReferenceCollection>> EverMade;
};

ReferenceCollection& CollectionOf(const Type* type) {
    Require(type, "ReferenceType is invalid.");
    Pools& pools = RunState<Pools>();
    std::scoped_lock lock(pools.Mutex);
    // A new type gets a null slot, filled on the next line. The returned collection outlives the
    // lock, since EverMade keeps it.
    ReferenceCollection*& collection = pools.Collections[type];
    if (!collection) collection = pools.EverMade.emplace_back(std::make_unique<ReferenceCollection>(*type)).get();
    return *collection;
}

ReferenceCollection& CheckedCollectionOf(const Type* type) {
    // With strict checking off, only the null test in CollectionOf is left here.
    if (ReferencePool::EnableStrictCheck()) {
        Require(type, "Reference type is invalid.");
        Require(!type->IsAbstract, "Reference type is not a non-abstract class type.");
        Require(DerivesFrom<IReference>(*type), "Reference type '{0}' is invalid.", *type);
    }
    return CollectionOf(type);
}

IReference* MakeRegistered(const Type& type) {
    return CreateAs<IReference>(type).release();
}

}  // namespace

bool ReferencePool::EnableStrictCheck() {
    return RunState<Pools>().Strict;
}

void ReferencePool::SetEnableStrictCheck(bool enable) {
    RunState<Pools>().Strict = enable;
}

int ReferencePool::Count() {
    return static_cast<int>(GetAllReferencePoolInfos().size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    Pools& pools = RunState<Pools>();
    std::scoped_lock lock(pools.Mutex);
    std::vector<ReferencePoolInfo> infos;
    for (const auto& [type, collection] : pools.Collections) infos.push_back(collection->Info());
    return infos;
}

IReference* ReferencePool::Acquire(const Type& type, Factory make) {
    return CollectionOf(&type).Acquire(make);
}

IReference* ReferencePool::Acquire(const Type* type) {
    return CheckedCollectionOf(type).Acquire(&MakeRegistered);
}

void ReferencePool::Release(IReference* reference) {
    Require(reference, "Reference is invalid.");
    reference->Clear();
    // The run-time type picks the collection, so a pointer to the base still reaches the queue of
    // the concrete type.
    CollectionOf(&reference->GetType()).Release(*reference, EnableStrictCheck());
}

void ReferencePool::Add(const Type& type, Factory make, int count) {
    CollectionOf(&type).Add(make, count);
}

void ReferencePool::Add(const Type* type, int count) {
    CheckedCollectionOf(type).Add(&MakeRegistered, count);
}

void ReferencePool::RemoveUnchecked(const Type& type, int count) {
    CollectionOf(&type).Remove(count);
}

void ReferencePool::Remove(const Type* type, int count) {
    CheckedCollectionOf(type).Remove(count);
}

void ReferencePool::ClearAll() {
    Pools& pools = RunState<Pools>();
    std::scoped_lock lock(pools.Mutex);
    for (const auto& [type, collection] : pools.Collections) collection->Remove(All);
    // The next request for a type starts a new collection with zero counters. An object still in
    // use joins that new queue when released, while the old collection goes on owning it.
    pools.Collections.Clear();
}

}  // namespace tarnik
