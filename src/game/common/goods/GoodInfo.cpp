#include "game/common/goods/GoodInfo.h"

#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {

GoodInfo* GoodInfo::Create(std::string_view key, game::GoodType type, double defaultCount, IDataNode* parentNode) {
    const std::string name = Format(DataKey, key, type);
    auto* info = DataNodeVariable::Create<GoodInfo>(name, parentNode);
    info->GoodKey = key;
    info->GoodType = type;
    info->countInfo = BindableDoubleSave::Create(name, defaultCount);
    return info;
}

void GoodInfo::AddCount(double count, std::string_view changeType) {
    countInfo->SetValue(Count() + count);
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
    const double owed = price - paid.Value();
    const bool settles = offered >= owed;
    paid.SetValue(settles ? price : paid.Value() + offered);
    wallet.CostPrize(settles ? owed : offered);
    return price <= paid.Value();
}

}  // namespace game
