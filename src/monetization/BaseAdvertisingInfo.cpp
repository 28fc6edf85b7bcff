/*
 * Decides whether ads of one type may be passed, and finds the data node for an ad name.
 */
#include "monetization/BaseAdvertisingInfo.h"

#include "game/shell/Lauch.h"
#include "monetization/DataAdvertising.h"

namespace game {

BaseAdvertisingInfo::BaseAdvertisingInfo(AdvertisingType type)
    : AdType(type), CanPassInfo(BindableBoolSave::Create(Format("ADTYPE_{0}", type))) {}

bool BaseAdvertisingInfo::CanPassAdvertising() const {
    // One yes is enough; canPassFun is called only when both flags are false.
    return CanPassInfo->Value() || Lauch::Advertising->PassAdvertising() || canPassFun();
}

IDataNode& AdvertisingNode(std::string_view name) {
    return saved::NodeAt(Format(DataAdvertising::AdverstisingStr, name), nullptr);
}

}  // namespace game
