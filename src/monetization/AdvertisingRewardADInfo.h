// Plays rewarded ads, and counts the day's completed views of each placement.
#pragma once

#include "monetization/BaseAdvertisingInfo.h"

namespace game {

// Counts the uses of one placement, as a Variable so that a data node can hold it. Create must be
// used to make one, because the saved values are null until it binds them.
class DayResetData : public Variable {
public:
    static DayResetData* Create(std::string_view saveKey, int maxCount);

    int MaxCount = 0;
    Ref<BindableIntSave> CurrentCount;
    Ref<BindableLongSave> LastTime;
    Ref<BindableLongSave> LastRecrdTime;

    // Goes below zero when uses exceed the maximum, as AddUseCount does not stop there: 3 allowed
    // and 4 used gives -1, and CanUse is false.
    int LeftCount() const { return MaxCount - CurrentCount->Value(); }
    bool CanUse() const { return LeftCount() > 0; }

    // Starts the count afresh on a new day.
    void CheckData();
    void AddUseCount();

    const Type& ValueType() const override { return TypeOf<DayResetData>(); }
    UserData BoxedValue() const override { return std::make_shared<int>(CurrentCount->Value()); }
    // A value set through the Variable interface is ignored.
    void SetBoxedValue(const UserData&) override {}
    std::string ToString() const override { return Format("{0}/{1}", CurrentCount->Value(), MaxCount); }
    void Clear() override;
};

class AdvertisingRewardADInfo : public BaseAdvertisingInfo {
public:
    AdvertisingRewardADInfo();

    bool AdvertisingIsReady() const override;
    void PlayAdvertising(bool mustShow, std::function<void()> callBack, std::string_view adType);
    static DayResetData& GetOrCreateDayResetDataByadType(std::string_view adType);
};

}  // namespace game
