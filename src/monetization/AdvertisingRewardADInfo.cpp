/*
 * Plays rewarded ads and counts their uses for each placement in saved values. The caller's
 * callback is wrapped so that the placement's count goes up before the reward is given, and the
 * same wrapper serves a watched ad and a passed one. Counters are made at first use and kept on
 * the placement's data node.
 */
#include "monetization/AdvertisingRewardADInfo.h"

#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "monetization/publisher/AdManager.h"
#include "monetization/publisher/AdsHandler.h"
#include "tarnik/utility/Utility.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/general/UIMessage.h"

namespace game {

DayResetData* DayResetData::Create(std::string_view saveKey, int maxCount) {
    DayResetData* data = ReferencePool::Acquire<DayResetData>();
    data->MaxCount = maxCount;
    data->LastTime = BindableLongSave::Create(Format("{0}LastTime", saveKey));
    data->CurrentCount = BindableIntSave::Create(Format("{0}Count", saveKey));
    // The key keeps its trailing blank: existing saves have it.
    data->LastRecrdTime = BindableLongSave::Create(Format("{0}LastRecrdTime ", saveKey));
    // Has to follow the three Create calls, as it reads and writes the saved values they make.
    data->CheckData();
    return data;
}

void DayResetData::CheckData() {
    if (!Utility::Time::IsNeedReset(LastTime->Value())) return;
    CurrentCount->SetValue(0);
    LastTime->SetValue(Clock::UtcNow());
}

void DayResetData::AddUseCount() {
    CurrentCount->SetValue(CurrentCount->Value() + 1);
    LastTime->SetValue(Clock::UtcNow());
    LastRecrdTime->SetValue(Clock::UtcNow());
}

void DayResetData::Clear() {
    ReferencePool::ReleaseIfHeld(CurrentCount);
    ReferencePool::ReleaseIfHeld(LastTime);
    ReferencePool::ReleaseIfHeld(LastRecrdTime);
}

AdvertisingRewardADInfo::AdvertisingRewardADInfo() : BaseAdvertisingInfo(AdvertisingType::Reward) {
    Quorvane::AdsHandler::Instance().OnRVLoadSucceedEvent.Add([self = Ref(this)] {
        if (self) Lauch::Event->Fire(self.Get(), ShowAdvertisingLoadSuccessArg::Create(AdvertisingType::Reward));
    });
}

bool AdvertisingRewardADInfo::AdvertisingIsReady() const {
    return Quorvane::AdManager::Instance().IsRewardADReady();
}

void AdvertisingRewardADInfo::PlayAdvertising(bool mustShow, std::function<void()> callBack, std::string_view adType) {
    // The ad ends after this call has returned, so the wrapper owns the callback and a copy of the
    // placement; adType is only a view.
    const auto finnalCallBack = [callBack = std::move(callBack), placement = std::string(adType)] {
        if (!placement.empty()) GetOrCreateDayResetDataByadType(placement).AddUseCount();
        callBack();
    };
    // Passing needs both conditions: with mustShow false, the ad is asked for even when ads may be
    // passed.
    if (CanPassAdvertising() && mustShow) return finnalCallBack();
    // Here the player gets a message, callBack does not run and nothing is counted.
    if (!AdvertisingIsReady()) {
        Lauch::UI->OpenUIForm<UIMessage>(std::string("Please Wait,AD not ready"));
        return;
    }
    Quorvane::AdManager::Instance().ShowRewardAD(
        adType, [self = Ref(this), finnalCallBack, placement = std::string(adType)] {
            Lauch::Event->Fire(self.Get(), ShowWatchADSuccessEventArg::Create(placement, AdvertisingType::Reward));
            finnalCallBack();
        });
}

DayResetData& AdvertisingRewardADInfo::GetOrCreateDayResetDataByadType(std::string_view adType) {
    IDataNode& node = AdvertisingNode(adType);
    // The node's full name is the save key, which keeps placements apart. The largest int as
    // MaxCount leaves the uses practically unlimited.
    if (!node.GetData()) node.SetData(DayResetData::Create(node.FullName(), std::numeric_limits<int>::max()));
    return *node.GetData<DayResetData>();
}

}  // namespace game
