/*
 * Creates saved unlock records as nodes under a parent and moves them from locked to unlocked.
 * Each record takes its save key from the full name of its own node, so the node has to exist
 * before the flag is bound. The priced variants add a cost function and a wallet: one charges the
 * whole price in a single step, the other collects instalments in a second saved value. Both end
 * in UnlockData::Unlock, which raises the flag.
 */
#include "game/common/records/UnlockData.h"

#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"

namespace game {

UnlockData* UnlockData::Create(std::string_view unlockName, bool defaultUnlock, IDataNode* parentNode) {
    auto* record = DataNodeVariable::Create<UnlockData>(unlockName, parentNode);
    record->Bind(defaultUnlock);
    return record;
}

void UnlockData::Bind(bool defaultUnlock) {
    m_DefualtIsUnlock = defaultUnlock;
    IsUnlock = BindableBoolSave::Create(SelfDataNode()->FullName(), defaultUnlock);
}

void UnlockData::Unlock() {
    // The test avoids writing the flag again when it is already up.
    if (!IsUnlocked()) IsUnlock->SetValue(true);
}

void UnlockData::Clear() {
    DataNodeVariable::Clear();
    m_DefualtIsUnlock = false;
    ReferencePool::ReleaseIfHeld(IsUnlock);
}

void PricedUnlockData::Clear() {
    // The base part goes first; dropping the function then frees whatever it captured.
    UnlockData::Clear();
    m_getUnlockCostFun = nullptr;
}

UnlockDataWithGood* UnlockDataWithGood::Create(std::string_view unlockName, bool defaultUnlock, IDataNode* parentNode,
                                               CostFunction cost, game::GoodInfo& goodInfo) {
    return Make<UnlockDataWithGood>(unlockName, defaultUnlock, parentNode, std::move(cost), goodInfo);
}

UnlockDataWithGood* UnlockDataWithGood::Create(std::string_view unlockName, bool defaultUnlock, IDataNode* parentNode,
                                               CostFunction cost, GoodType prizeType) {
    // Reads Lauch::PlayerData, so this overload works only after Lauch::InitData has filled it.
    return Create(unlockName, defaultUnlock, parentNode, std::move(cost), *Lauch::PlayerData->GetGoodInfo(prizeType));
}

void UnlockDataWithGood::Unlock() {
    // Affordability is tested before the charge, so a refused call changes neither wallet nor
    // flag.
    if (!CheckCanUnlock()) return;
    GoodInfo->CostPrize(GetUnlockCost());
    UnlockData::Unlock();
}

UnlockDataProgressGood* UnlockDataProgressGood::Create(std::string_view unlockName, bool defaultUnlock,
                                                       IDataNode* parentNode, CostFunction cost,
                                                       game::GoodInfo& goodInfo) {
    auto* record = Make<UnlockDataProgressGood>(unlockName, defaultUnlock, parentNode, std::move(cost), goodInfo);
    // The second key hangs on the node's name, which is known only once Make has returned: a node
    // named A.B saves its payments under A.B_GetGold.
    record->GetGold = BindableDoubleSave::Create(Format(GetGoldKey, record->SelfDataNode()->FullName()), 0);
    return record;
}

void UnlockDataProgressGood::AddGetGold(double gold) {
    // The offer is capped by the wallet: with gold 30 and 20 in the wallet, 20 is passed on.
    if (PayInstalment(*GoodInfo, *GetGold, GetUnlockCost(), std::min(gold, GoodInfo->Count()))) Unlock();
}

void UnlockDataProgressGood::Unlock() {
    // Without this exit a repeated call would overwrite the paid amount with the current price.
    if (IsUnlocked()) return;
    UnlockData::Unlock();
    GetGold->SetValue(GetUnlockCost());
}

void UnlockDataProgressGood::Clear() {
    PricedUnlockData::Clear();
    ReferencePool::ReleaseIfHeld(GetGold);
}

}  // namespace game
