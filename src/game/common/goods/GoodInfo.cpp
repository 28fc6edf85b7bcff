/*
 * Creates the saved amounts of currencies, changes them and pays prices from them in parts. A
 * change is stored before its event is fired.
 */
#include "game/common/goods/GoodInfo.h"

#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {
namespace {

constexpr double RoundingResidue = 1e-6;

}  // namespace

GoodInfo* GoodInfo::Create(std::string_view key, game::GoodType type, double defaultCount, IDataNode* parentNode) {
    const std::string name = Format(DataKey, key, type);
    auto* info = DataNodeVariable::Create<GoodInfo>(name, parentNode);
    info->GoodKey = key;
    info->GoodType = type;
    info->countInfo = BindableDoubleSave::Create(name, defaultCount);
    // Paying takes no more than there is, so only arithmetic leaves a wallet a hair below zero.
    if (info->Count() < 0) {
        // A count of -1e-9 becomes 0 quietly, while -5 goes through Refuse first.
        if (info->Count() < -RoundingResidue) info->countInfo->Refuse("is below zero");
        info->countInfo->SetValueWithoutEvent(0);
    }
    return info;
}

void GoodInfo::AddCount(double count, std::string_view changeType) {
    countInfo->SetValue(Count() + count);
    // The event carries the signed change, so a cost of 5 arrives as -5. SetCount sends the new
    // total instead.
    Lauch::Event->Fire(this, ShowGoodsChangeEventArgs::Create(GoodKey, count, GoodType, changeType));
}

void GoodInfo::SetCount(double count) {
    countInfo->SetValue(count);
    Lauch::Event->Fire(this, ShowGoodsChangeEventArgs::Create(GoodKey, count, GoodType, "Set"));
}

void GoodInfo::Clear() {
    DataNodeVariable::Clear();
    ReferencePool::ReleaseIfHeld(countInfo);
}

bool PayInstalment(GoodInfo& wallet, BindableDoubleSave& paid, double price, double offered) {
    // With a price of 100 and 70 paid, 30 is owed. An offer of 50 takes 30 and settles; an offer
    // of 20 takes 20 and leaves 90 paid. The wallet's balance is for the caller to check.
    const double owed = price - paid.Value();
    const bool settles = offered >= owed;
    // Storing the price itself keeps a rounding error from leaving the sum just short of it.
    paid.SetValue(settles ? price : paid.Value() + offered);
    wallet.CostPrize(settles ? owed : offered);
    return price <= paid.Value();
}

}  // namespace game
