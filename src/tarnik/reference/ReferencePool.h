// One pool per concrete type. It owns every instance that it ever made, at a stable address until the run ends, so an
// object may be released while its own code is still running. Any thread may use it.
#pragma once

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "tarnik/reference/IReference.h"

namespace tarnik {

struct ReferencePoolInfo {
    const base::Type* Type = nullptr;
    int UnusedReferenceCount = 0;
    int UsingReferenceCount = 0;
    int AcquireReferenceCount = 0;
    int ReleaseReferenceCount = 0;
    int AddReferenceCount = 0;
    int RemoveReferenceCount = 0;
};

class ReferencePool {
public:
    // Turns on the checks of run-time types and of a second release.
    static bool EnableStrictCheck();
    static void SetEnableStrictCheck(bool enable);

    // The number of types that have a pool.
    static int Count();
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();

    // Objects come out in the order in which they were released.
    template <class T>
    static T* Acquire() {
        return static_cast<T*>(Acquire(TypeOf<T>(), &Make<T>));
    }

    static void Release(IReference* reference);

    // Empties a pointer or Ref, and releases what it held, if anything.
    template <class Holder>
    static void ReleaseIfHeld(Holder& holder) {
        if (IReference* reference = std::exchange(holder, nullptr)) Release(reference);
    }

    template <class T>
    static void Add(int count) {
        Add(TypeOf<T>(), &Make<T>, count);
    }

    template <class T>
    static void Remove(int count) {
        RemoveUnchecked(TypeOf<T>(), count);
    }

    template <class T>
    static void RemoveAll() {
        RemoveUnchecked(TypeOf<T>(), All);
    }

    // The same for a registered type.
    static IReference* Acquire(const Type* type);
    static void Add(const Type* type, int count);
    static void Remove(const Type* type, int count);
    static void RemoveAll(const Type* type) { Remove(type, All); }

    // Forgets every free object and every counter.
    static void ClearAll();

private:
    friend class ReferenceCollection;
    using Factory = IReference* (*)(const Type&);

    static constexpr int All = std::numeric_limits<int>::max();

    template <class T>
    static IReference* Make(const Type&) {
        return new T();
    }

    static IReference* Acquire(const Type& type, Factory make);
    static void Add(const Type& type, Factory make, int count);
    static void RemoveUnchecked(const Type& type, int count);
};

}  // namespace tarnik
