// The module that owns the object pools. A pool is known by the type of its objects and its name.
#pragma once

#include <string_view>
#include <vector>

#include "tarnik/objectpool/ObjectPool.h"

namespace tarnik {

// The overloads that take a Type pointer pass through KeyOf, which checks it, while the templates
// build the key straight from T. Both ways end in the same three virtual methods, so a pool made
// through one can be found through the other.
class IObjectPoolManager {
public:
    virtual ~IObjectPoolManager() = default;

    // These three take the key's type for a kind of ObjectBase without a check.
    virtual ObjectPoolBase* FindPool(const TypeNamePair& key) const = 0;
    // The pool stays the manager's; the reference holds until the pool is destroyed or the module
    // shuts down.
    virtual ObjectPoolBase& CreatePool(const TypeNamePair& key, float autoReleaseInterval, int capacity,
                                       float expireTime) = 0;
    virtual bool DestroyPool(const TypeNamePair& key) = 0;
    // The list is a copy, but its pointers lead to the manager's own pools.
    virtual std::vector<ObjectPoolBase*> GetAllObjectPools() const = 0;

    // Builds the whole list just to measure it, so it costs more than a stored number.
    int Count() const { return static_cast<int>(GetAllObjectPools().size()); }
    void Release();
    void ReleaseAllUnused();

    bool HasObjectPool(const Type* objectType, std::string_view name = {}) const {
        return GetObjectPool(objectType, name);
    }
    Ref<ObjectPoolBase> GetObjectPool(const Type* objectType, std::string_view name = {}) const {
        return FindPool(KeyOf(objectType, name));
    }
    ObjectPoolBase& CreateSingleSpawnObjectPool(const Type* objectType, std::string_view name,
                                                float autoReleaseInterval, int capacity, float expireTime) {
        return CreatePool(KeyOf(objectType, name), autoReleaseInterval, capacity, expireTime);
    }
    bool DestroyObjectPool(const Type* objectType, std::string_view name = {}) {
        return DestroyPool(KeyOf(objectType, name));
    }

    template <class T>
    bool HasObjectPool(std::string_view name = {}) const {
        return FindPool({TypeOf<T>(), name});
    }

    template <class T>
    IObjectPool<T> GetObjectPool(std::string_view name = {}) const {
        // A missing pool gives an empty handle, which tests as false and must not be used to spawn
        // or register.
        return FindPool({TypeOf<T>(), name});
    }

    template <class T>
    IObjectPool<T> CreateSingleSpawnObjectPool(std::string_view name, float autoReleaseInterval, int capacity,
                                               float expireTime) {
        // The handle is built from a pointer, hence the address of the returned reference.
        return &CreatePool({TypeOf<T>(), name}, autoReleaseInterval, capacity, expireTime);
    }

    template <class T>
    bool DestroyObjectPool(std::string_view name = {}) {
        return DestroyPool({TypeOf<T>(), name});
    }

private:
    static TypeNamePair KeyOf(const Type* objectType, std::string_view name);
};

}  // namespace tarnik
