/*
 * Keeps upgrade levels in the save, with values and prices worked out by functions that the
 * creator passes in. A factory makes the data node, binds the functions and the saved level to it,
 * and then adds the saved fields of its variant. Payments come out of a GoodInfo wallet, and each
 * way of rising ends in UpLevel(int), which applies the maximum. Clear releases the saved values
 * again.
 */
#include "game/common/records/GrowUpdata.h"

#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/host/Log.h"

namespace game {
namespace {

constexpr int normalExpValue = 3;
constexpr int specialExpValue = 1;

// Empties the store as it reads it, so that the same experience cannot be collected twice.
int Collect(BindableIntSave& experience) {
    const int amount = experience.Value();
    experience.SetValue(0);
    return amount;
}

}  // namespace

GrowUpdata* GrowUpdata::Create(std::string_view growUpName, int defalutLevel, int maxLevel, IDataNode* parentNode,
                               ValueFunction getGrowUpValueFun) {
    auto* record = DataNodeVariable::Create<GrowUpdata>(growUpName, parentNode);
    record->Bind(defalutLevel, maxLevel, std::move(getGrowUpValueFun));
    return record;
}

void GrowUpdata::Bind(int defalutLevel, int maxLevel, ValueFunction getGrowUpValueFun) {
    m_GetGrowUpValueFun = std::move(getGrowUpValueFun);
    m_defalutLevel = defalutLevel;
    m_MaxLevel = maxLevel;
    // The level is saved under the node's full name, so the node has to exist before Bind is
    // called.
    CurrentLevel = BindableIntSave::Create(SelfDataNode()->FullName(), defalutLevel);
}

float GrowUpdata::GetGrowUpValue(int level, std::string_view useData) const {
    // Without a function the value is 0.
    return m_GetGrowUpValueFun ? m_GetGrowUpValueFun(level, useData) : 0;
}

void GrowUpdata::UpLevel(int addLevel) {
    // The sum is made in 64 bits because the maximum may be the largest int, and adding 1 to that
    // would overflow. There is no lower limit, so a negative addLevel lowers the level.
    CurrentLevel->SetValue(static_cast<int>(std::min<int64_t>(int64_t{Level()} + addLevel, m_MaxLevel)));
}

void GrowUpdata::Clear() {
    DataNodeVariable::Clear();
    m_defalutLevel = 0;
    m_GetGrowUpValueFun = nullptr;
    ReferencePool::ReleaseIfHeld(CurrentLevel);
}

GoodStruct PricedGrowUpdata::GetLevelUpCost(int level) const {
    // ThisLevel stands for the current level: at level 3, a call without an argument asks for the
    // price of 3. The cost function must be set, since calling an empty one throws.
    return m_GetGrowUpLevelCostFun(level == ThisLevel ? Level() : level, GoodType());
}

void PricedGrowUpdata::Clear() {
    GrowUpdata::Clear();
    // Only the link is dropped. The wallet was handed in from outside and is not released here.
    GoodInfo = nullptr;
}

GrowUpdataWithGood* GrowUpdataWithGood::Create(std::string_view growUpName, int defalutLevel, int maxLevel,
                                               IDataNode* parentNode, ValueFunction value, CostFunction cost,
                                               game::GoodInfo& goodInfo) {
    return Make<GrowUpdataWithGood>(growUpName, defalutLevel, maxLevel, parentNode, std::move(value), std::move(cost),
                                    goodInfo);
}

GrowUpdataWithGood* GrowUpdataWithGood::Create(std::string_view growUpName, int defalutLevel, int maxLevel,
                                               IDataNode* parentNode, ValueFunction value, CostFunction cost,
                                               game::GoodType prizeType) {
    // Without a key this finds the wallet of the player's current key. The record stays with that
    // wallet when the key changes later.
    return Create(growUpName, defalutLevel, maxLevel, parentNode, std::move(value), std::move(cost),
                  *Lauch::PlayerData->GetGoodInfo(prizeType));
}

void GrowUpdataWithGood::UpLevel() {
    if (!CheckCanLevelUp()) return;
    // Paid before the level rises, because the price depends on the current level. The other way
    // round would charge for the next one.
    GoodInfo->CostPrize(GetLevelUpCost());
    UpLevel(1);
}

GrowUpdataWithGoodTakeAd* GrowUpdataWithGoodTakeAd::Create(std::string_view growUpName, int defalutLevel, int maxLevel,
                                                           IDataNode* parentNode, ValueFunction value,
                                                           CostFunction cost, game::GoodInfo& goodInfo, int adCount) {
    auto* record = Make<GrowUpdataWithGoodTakeAd>(growUpName, defalutLevel, maxLevel, parentNode, std::move(value),
                                                  std::move(cost), goodInfo);
    record->CurrentWatchAdCount = BindableIntSave::Create(record->KeyLike(adCountKey), 0);
    record->NeedAdCount = adCount;
    return record;
}

bool GrowUpdataWithGoodTakeAd::UpLevelByAd() {
    CurrentWatchAdCount->SetValue(CurrentWatchAdCount->Value() + 1);
    if (CurrentWatchAdCount->Value() < NeedAdCount) return false;
    // Takes off only what the level needed. With NeedAdCount at 3, the first two ads return false,
    // and the third brings the count to 3 and then back to 0.
    CurrentWatchAdCount->SetValue(CurrentWatchAdCount->Value() - NeedAdCount);
    // The overload without an argument would charge the wallet as well.
    UpLevel(1);
    return true;
}

GrowUpProgressGood* GrowUpProgressGood::Create(std::string_view growUpName, int defalutLevel, int maxLevel,
                                               IDataNode* parentNode, ValueFunction value, CostFunction cost,
                                               game::GoodInfo& goodInfo) {
    auto* record = Make<GrowUpProgressGood>(growUpName, defalutLevel, maxLevel, parentNode, std::move(value),
                                            std::move(cost), goodInfo);
    record->GetGold = BindableDoubleSave::Create(record->KeyLike(GetGoldKey), 0);
    record->ChooseIndex = BindableIntSave::Create(record->KeyLike(ChooseIndexKey), NoChoice);
    record->IsUnlockSpecial = BindableBoolSave::Create(record->KeyLike(UnlockSpecialKey), false);
    // A new record starts with its experience uncollected, as after each UpLevel().
    record->NormalExpData = BindableIntSave::Create(record->KeyLike(NormalExplKey), normalExpValue);
    record->SpecialExpData = BindableIntSave::Create(record->KeyLike(SpecialExpKey), specialExpValue);
    return record;
}

void GrowUpProgressGood::AddGetGold(double gold) {
    if (IsMaxLevel()) return;
    // PayInstalment does not look at the balance, so it is checked here. The whole offer must be
    // covered: 50 is turned down with 40 in the wallet, even if only 30 is owed.
    if (gold > GoodInfo->Count()) return Log::Error("gold:{0} but goodInfo:{1} is not enough", gold, GoodInfo->Count());
    if (PayInstalment(*GoodInfo, *GetGold, GetLevelUpCost(), gold)) UpLevel();
}

int GrowUpProgressGood::SelectIndex(int index) {
    ChooseIndex->SetValue(index);
    // Choosing the special look first brings 1 + 3 = 4. Choosing another brings 3 and leaves the
    // special 1, which a later switch to the special look still collects.
    const int special = index == SpecialChoice ? Collect(*SpecialExpData) : 0;
    return special + Collect(*NormalExpData);
}

void GrowUpProgressGood::UpLevel() {
    ChooseIndex->SetValue(NoChoice);
    IsUnlockSpecial->SetValue(false);
    SpecialExpData->SetValue(specialExpValue);
    NormalExpData->SetValue(normalExpValue);
    // Nothing is lost here, as PayInstalment takes no more than is owed.
    GetGold->SetValue(0);
    // The level rises last, when the choice and the payment are already reset for it. Calling
    // UpLevel(int) directly skips that reset.
    UpLevel(1);
}

void GrowUpProgressGood::Clear() {
    PricedGrowUpdata::Clear();
    ReferencePool::ReleaseIfHeld(GetGold);
    ReferencePool::ReleaseIfHeld(ChooseIndex);
    ReferencePool::ReleaseIfHeld(IsUnlockSpecial);
    ReferencePool::ReleaseIfHeld(NormalExpData);
    ReferencePool::ReleaseIfHeld(SpecialExpData);
}

}  // namespace game
