// The module that hands out timed gifts. A helper supplies the periods and the rewards.
#pragma once

#include <vector>

#include "tarnik/reference/IReference.h"

namespace tarnik {

enum class GiftType { None, New, GoldProduct, Gift };

struct GiftInfo final : IReference {
    static GiftInfo* Create(GiftType type, double reward);
    void Clear() override { *this = GiftInfo(); }

    GiftType Type = GiftType::None;
    double Reward = 0;
};

class IGiftHelper {
public:
    virtual ~IGiftHelper() = default;
    virtual bool IsCanGiftStart() = 0;
    // A gift is still made while exactly this many are pending.
    virtual int GetGiftMaxGiftCount() = 0;
    // Seconds between two gifts, and between two gold gifts.
    virtual float GetGiftTime() = 0;
    virtual float GetGoldProduceTime() = 0;
    virtual double GetGiftReward(GiftType type) = 0;
    // A gift was added to the pending ones, or taken from them.
    virtual void GetGiftEvent(const GiftInfo& info) = 0;
};

class IGiftManager {
public:
    virtual ~IGiftManager() = default;
    // The pending gifts, the oldest first.
    virtual const std::vector<GiftInfo*>& GiftList() const = 0;
    virtual void SetGiftHelper(IGiftHelper* helper) = 0;
    virtual void CreateGoldGift() = 0;
    virtual void CreateGift() = 0;
    virtual void RemoveGift(GiftInfo* info) = 0;
};

}  // namespace tarnik
