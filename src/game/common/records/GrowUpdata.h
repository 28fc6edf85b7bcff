// Saved levels: a plain one, one that is bought at once, one that ads can buy too, and one paid in instalments on a
// pad.
#pragma once

#include <functional>

#include "game/common/goods/GoodInfo.h"

namespace game {

class GrowUpdata : public DataNodeVariable {
public:
    using ValueFunction = std::function<float(int level, std::string_view useData)>;
    static constexpr int NoMaximum = std::numeric_limits<int>::max();

    static GrowUpdata* Create(std::string_view growUpName, int defalutLevel, int maxLevel, IDataNode* parentNode,
                              ValueFunction getGrowUpValueFun);
    static GrowUpdata* Create(std::string_view growUpName, int defalutLevel, IDataNode* parentNode,
                              ValueFunction getGrowUpValueFun) {
        return Create(growUpName, defalutLevel, NoMaximum, parentNode, std::move(getGrowUpValueFun));
    }

    Ref<BindableIntSave> CurrentLevel;
    int Level() const { return CurrentLevel->Value(); }
    int MaxLevel() const { return m_MaxLevel; }
    bool IsMaxLevel() const { return Level() >= m_MaxLevel; }

    float GetGrowUpValue(int level, std::string_view useData = "") const;
    float GetGrowUpValue(std::string_view useData = "") const { return GetGrowUpValue(Level(), useData); }

    // Free of charge, and never past the maximum.
    void UpLevel(int addLevel);
    virtual void UpLevel() { UpLevel(1); }
    void Reset() { CurrentLevel->SetValue(m_defalutLevel); }

    UserData BoxedValue() const override { return CurrentLevel; }
    std::string ToDataString() const override { return ToText(Level()); }
    void Clear() override;

protected:
    void Bind(int defalutLevel, int maxLevel, ValueFunction getGrowUpValueFun);
    // One of this record's further keys in the save.
    std::string KeyLike(std::string_view pattern) const { return Format(pattern, SelfDataNode()->FullName()); }

private:
    int m_defalutLevel = 0;
    int m_MaxLevel = NoMaximum;
    ValueFunction m_GetGrowUpValueFun;
};

// A level with a price, which is the price of leaving it.
class PricedGrowUpdata : public GrowUpdata {
public:
    using CostFunction = std::function<GoodStruct(int level, game::GoodType type)>;
    static constexpr int ThisLevel = -1;

    // Who pays.
    Ref<game::GoodInfo> GoodInfo;
    game::GoodType GoodType() const { return GoodInfo->GoodType; }
    GoodStruct GetLevelUpCost(int level = ThisLevel) const;

    void Clear() override;

protected:
    template <class T>
    static T* Make(std::string_view growUpName, int defalutLevel, int maxLevel, IDataNode* parentNode,
                   ValueFunction value, CostFunction cost, game::GoodInfo& goodInfo) {
        T* record = DataNodeVariable::Create<T>(growUpName, parentNode);
        record->Bind(defalutLevel, maxLevel, std::move(value));
        record->m_GetGrowUpLevelCostFun = std::move(cost);
        record->GoodInfo = &goodInfo;
        return record;
    }

private:
    CostFunction m_GetGrowUpLevelCostFun;
};

class GrowUpdataWithGood : public PricedGrowUpdata {
public:
    static GrowUpdataWithGood* Create(std::string_view growUpName, int defalutLevel, int maxLevel,
                                      IDataNode* parentNode, ValueFunction value, CostFunction cost,
                                      game::GoodInfo& goodInfo);
    // Paid from the player's goods. Throws if the player has none of that type.
    static GrowUpdataWithGood* Create(std::string_view growUpName, int defalutLevel, int maxLevel,
                                      IDataNode* parentNode, ValueFunction value, CostFunction cost,
                                      game::GoodType prizeType);
    static GrowUpdataWithGood* Create(std::string_view growUpName, int defalutLevel, IDataNode* parentNode,
                                      ValueFunction value, CostFunction cost, game::GoodType prizeType) {
        return Create(growUpName, defalutLevel, NoMaximum, parentNode, std::move(value), std::move(cost), prizeType);
    }

    bool EnoughCount() const { return GoodInfo->CheckEnoughCount(GetLevelUpCost()); }
    bool CheckCanLevelUp() const { return !IsMaxLevel() && EnoughCount(); }

    using GrowUpdata::UpLevel;
    // Pays and rises, or does nothing.
    void UpLevel() override;
};

class GrowUpdataWithGoodTakeAd : public GrowUpdataWithGood {
public:
    // The key of the ad count, from the level's key.
    static constexpr char adCountKey[] = "{0}_adCount";

    static GrowUpdataWithGoodTakeAd* Create(std::string_view growUpName, int defalutLevel, int maxLevel,
                                            IDataNode* parentNode, ValueFunction value, CostFunction cost,
                                            game::GoodInfo& goodInfo, int adCount);

    Ref<BindableIntSave> CurrentWatchAdCount;
    int NeedAdCount = 0;

    // Counts one watched ad; true if that was enough for a level.
    bool UpLevelByAd();
};

// A station's level. Each brings a choice of three looks, of which the last is special, and experience for choosing.
class GrowUpProgressGood : public PricedGrowUpdata {
public:
    static constexpr int NoChoice = -1;
    static constexpr int SpecialChoice = 2;
    // The keys of the instalment state, from the level's key. Existing saves have them, stray letter and all.
    static constexpr char GetGoldKey[] = "{0}_GetGold";
    static constexpr char ChooseIndexKey[] = "{0}_ChooseIndex";
    static constexpr char UnlockSpecialKey[] = "{0}_UnlockSpecial";
    static constexpr char NormalExplKey[] = "{0}_NormalExplKey";
    static constexpr char SpecialExpKey[] = "{0}_SpecialExpKey";

    static GrowUpProgressGood* Create(std::string_view growUpName, int defalutLevel, int maxLevel,
                                      IDataNode* parentNode, ValueFunction value, CostFunction cost,
                                      game::GoodInfo& goodInfo);

    // Paid so far towards the next level.
    Ref<BindableDoubleSave> GetGold;
    Ref<BindableIntSave> ChooseIndex;
    Ref<BindableBoolSave> IsUnlockSpecial;
    // The experience that choosing still brings on this level.
    Ref<BindableIntSave> NormalExpData;
    Ref<BindableIntSave> SpecialExpData;

    // Pays up to that much, and rises when the price is reached.
    void AddGetGold(double gold);
    // Returns the experience for the caller to add.
    int SelectIndex(int index);

    using GrowUpdata::UpLevel;
    // Takes no payment.
    void UpLevel() override;
    void Clear() override;
};

}  // namespace game
