// Saved flags of what was bought: a plain one, one that is paid at once and one paid in instalments on a pad.
#pragma once

#include <functional>

#include "game/common/goods/GoodInfo.h"

namespace game {

class UnlockData : public DataNodeVariable {
public:
    static UnlockData* Create(std::string_view unlockName, bool defaultUnlock, IDataNode* parentNode);

    Ref<BindableBoolSave> IsUnlock;
    bool IsUnlocked() const { return IsUnlock->Value(); }

    virtual void Unlock();
    void Reset() { IsUnlock->SetValue(m_DefualtIsUnlock); }

    UserData BoxedValue() const override { return IsUnlocked(); }
    std::string ToDataString() const override { return ToText(IsUnlocked()); }
    void Clear() override;

protected:
    void Bind(bool defaultUnlock);

private:
    bool m_DefualtIsUnlock = false;
};

class PricedUnlockData : public UnlockData {
public:
    using CostFunction = std::function<GoodStruct(GoodType type)>;

    // Who pays.
    Ref<game::GoodInfo> GoodInfo;
    GoodStruct GetUnlockCost() const { return m_getUnlockCostFun(GoodInfo->GoodType); }

    void Clear() override;

protected:
    template <class T>
    static T* Make(std::string_view unlockName, bool defaultUnlock, IDataNode* parentNode, CostFunction cost,
                   game::GoodInfo& goodInfo) {
        T* record = DataNodeVariable::Create<T>(unlockName, parentNode);
        record->Bind(defaultUnlock);
        record->m_getUnlockCostFun = std::move(cost);
        record->GoodInfo = &goodInfo;
        return record;
    }

private:
    CostFunction m_getUnlockCostFun;
};

class UnlockDataWithGood : public PricedUnlockData {
public:
    static UnlockDataWithGood* Create(std::string_view unlockName, bool defaultUnlock, IDataNode* parentNode,
                                      CostFunction cost, game::GoodInfo& goodInfo);
    // Paid from the player's goods. Throws if the player has none of that type.
    static UnlockDataWithGood* Create(std::string_view unlockName, bool defaultUnlock, IDataNode* parentNode,
                                      CostFunction cost, GoodType prizeType);

    bool EnoughCount() const { return GoodInfo->CheckEnoughCount(GetUnlockCost()); }
    bool CheckCanUnlock() const { return !IsUnlocked() && EnoughCount(); }

    // Pays and unlocks, or does nothing.
    void Unlock() override;
    // Free of charge.
    void UnlockPassGold() { UnlockData::Unlock(); }
};

class UnlockDataProgressGood : public PricedUnlockData {
public:
    // The key of what was paid, from the flag's key.
    static constexpr char GetGoldKey[] = "{0}_GetGold";

    static UnlockDataProgressGood* Create(std::string_view unlockName, bool defaultUnlock, IDataNode* parentNode,
                                          CostFunction cost, game::GoodInfo& goodInfo);

    // Paid so far.
    Ref<BindableDoubleSave> GetGold;

    // Pays up to that much, as far as the wallet goes, and unlocks when the price is reached.
    void AddGetGold(double gold);
    // Takes no payment, but shows as fully paid.
    void Unlock() override;
    void Clear() override;
};

}  // namespace game
