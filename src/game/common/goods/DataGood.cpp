/*
 * Keeps the player's currencies as data nodes that are named by key and type. LoadGoodInfo creates
 * them and GetGoodInfo finds them by the same name, so a key has to be loaded before its amounts
 * can change. Init must come first, since an empty key is looked up through CurrentKey.
 */
#include "game/common/goods/DataGood.h"

#include "game/shell/Lauch.h"
#include "tarnikhost/datanode/DataNodeComponent.h"

namespace game {

void DataGood::Init() {
    Log::Info("Init DataGood");
    CurrentKey = BindableProperty<std::string>::Create(GoodDefaultKey);
    LoadGoodInfo(GoodDefaultKey, 0);
}

void DataGood::Load() {
    Log::Info("Load DataGood");
}

void DataGood::LoadGoodInfo(std::string_view key, double defaultCount) {
    constexpr GoodType playerItemTypes[] = {GoodType::Diamond, GoodType::DressCoin};
    // This record exists only while the flag is on, and its default is 0 whatever defaultCount
    // says.
    if (Lauch::App->HasOpenADTick) GoodInfo::Create(key, GoodType::NoAdTick, 0);
    for (const GoodType type : playerItemTypes) GoodInfo::Create(key, type, defaultCount);
}

void DataGood::SetNewKeyGoodKey(std::string_view key) {
    CurrentKey->SetValue(std::string(key));
    LoadGoodInfo(key, 0);
}

Ref<GoodInfo> DataGood::GetGoodInfo(GoodType type, std::string_view key) const {
    const Ref<IDataNode> node = Lauch::DataNode->GetNode(Format(GoodInfo::DataKey, KeyOrCurrent(key), type));
    return node ? node->GetData<GoodInfo>() : nullptr;
}

double DataGood::GetCount(GoodType type, std::string_view key) const {
    const Ref<GoodInfo> goods = GetGoodInfo(type, key);
    return goods ? goods->Count() : 0;
}

bool DataGood::CheckEnoughCount(GoodType type, double count, std::string_view key) const {
    const Ref<GoodInfo> goods = GetGoodInfo(type, key);
    // A missing record is logged and fails the check, even for a count of 0.
    if (!goods) Log::Error("key:{0} type:{1} is not find", KeyOrCurrent(key), type);
    return goods && goods->CheckEnoughCount(count);
}

void DataGood::AddGoodCount(GoodType type, double count, std::string_view key, std::string_view changeType) {
    // Without a record the amount is dropped silently.
    if (const Ref<GoodInfo> goods = GetGoodInfo(type, key)) goods->AddCount(count, changeType);
}

}  // namespace game
