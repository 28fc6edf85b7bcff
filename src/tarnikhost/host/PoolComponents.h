// The scene's fronts of the two kinds of pool.
#pragma once

#include "tarnik/objectpool/IObjectPoolManager.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

// The choice is turned into a plain on or off once, in ReferencePoolComponent::OnStart.
enum class ReferenceStrictCheckType { AlwaysEnable, OnlyEnableWhenDevelopment, OnlyEnableInEditor, AlwaysDisable };
EnumNames NamesOf(ReferenceStrictCheckType);

// Unlike ObjectPoolComponent it fetches no core module, as its methods call the static functions
// of ReferencePool.
class ReferencePoolComponent : public TarnikComponent {
public:
    bool EnableStrictCheck() const;
    // Changes the pool's flag but not m_EnableStrictCheck, so the two can differ after the start.
    void SetEnableStrictCheck(bool enable);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    ReferenceStrictCheckType m_EnableStrictCheck = ReferenceStrictCheckType::AlwaysEnable;
};

// Passes the IObjectPoolManager calls to the core module, which OnWake has to fetch first.
// BaseComponent looks this component up when memory is low and has it release what is unused.
class ObjectPoolComponent : public TarnikComponent, public IObjectPoolManager {
public:
    ObjectPoolBase* FindPool(const TypeNamePair& key) const override { return m_Manager->FindPool(key); }
    ObjectPoolBase& CreatePool(const TypeNamePair& key, float autoReleaseInterval, int capacity,
                               float expireTime) override {
        return m_Manager->CreatePool(key, autoReleaseInterval, capacity, expireTime);
    }
    bool DestroyPool(const TypeNamePair& key) override { return m_Manager->DestroyPool(key); }
    std::vector<ObjectPoolBase*> GetAllObjectPools() const override { return m_Manager->GetAllObjectPools(); }

private:
    void OnWake() override { m_Manager = WakeWith<IObjectPoolManager>("Object pool"); }

    Ref<IObjectPoolManager> m_Manager;
};

}  // namespace tarnikhost
