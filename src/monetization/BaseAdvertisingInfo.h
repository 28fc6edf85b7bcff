// What the two kinds of ad share: the reasons for which one is passed over.
#pragma once

#include <functional>

#include "game/Prelude.h"
#include "game/common/RewardEnums.h"
#include "tarnikhost/persistence/SavedValues.h"

namespace game {

class BaseAdvertisingInfo : public Object {
public:
    explicit BaseAdvertisingInfo(AdvertisingType type);

    const AdvertisingType AdType;
    const Ref<BindableBoolSave> CanPassInfo;
    std::function<bool()> canPassFun = [] { return false; };

    virtual bool AdvertisingIsReady() const = 0;
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual bool CanPassAdvertising() const;
};

// The node of an ad setting or a placement, directly under the root.
IDataNode& AdvertisingNode(std::string_view name);

}  // namespace game
