/*
 * Makes two kinds of gift on separate timers and keeps them in one list until they are removed.
 * Each frame the helper decides whether time counts at all and how long both periods are; a period
 * that has run out leads to Add, which asks the helper for the reward and then reports the new
 * gift to it. The gifts come from the reference pool and return there in RemoveGift or Shutdown. A
 * helper must be set before gifts are made by hand.
 */
#include "tarnik/Modules.h"
#include "tarnik/gift/IGiftManager.h"
#include "tarnik/reference/ReferencePool.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {
namespace {

class GiftManager final : public TarnikModule, public IGiftManager {
public:
    void Update(float elapseSeconds, float) override {
        // Both timers stand still while the list is full or the helper says no, so waiting time is
        // not made up later.
        if (!m_GiftHelper || IsFull() || !m_GiftHelper->IsCanGiftStart()) return;
        m_CurrentGiftTime += elapseSeconds;
        m_CurrentGoldProduceTime += elapseSeconds;
        if (m_CurrentGiftTime >= m_GiftHelper->GetGiftTime()) {
            m_CurrentGiftTime = 0;
            CreateGift();
        }
        // If both periods end in one frame, the ordinary gift may take the last place; the gold
        // one is then dropped, yet its timer starts anew.
        if (m_CurrentGoldProduceTime >= m_GiftHelper->GetGoldProduceTime()) {
            m_CurrentGoldProduceTime = 0;
            CreateGoldGift();
        }
    }

    void Shutdown() override {
        for (GiftInfo* info : std::exchange(m_GiftList, {})) ReferencePool::Release(info);
        m_GiftHelper = nullptr;
    }

    const std::vector<GiftInfo*>& GiftList() const override { return m_GiftList; }

    void SetGiftHelper(IGiftHelper* helper) override {
        Require(helper, "giftHelper is invalid.");
        m_GiftHelper = helper;
    }

    void CreateGoldGift() override { Add(GiftType::GoldProduct); }
    void CreateGift() override { Add(GiftType::Gift); }

    void RemoveGift(GiftInfo* info) override {
        // A gift that is not in the list is ignored, so removing one twice does not return it to
        // the pool twice.
        if (std::erase(m_GiftList, info) == 0) return;
        // The helper reads the gift before it goes back to the pool, when the list no longer holds
        // it.
        m_GiftHelper->GetGiftEvent(*info);
        ReferencePool::Release(info);
    }

private:
    // With a maximum of 3, a list of 3 is not yet full, so it can grow to 4.
    bool IsFull() const { return m_GiftHelper->GetGiftMaxGiftCount() < std::ssize(m_GiftList); }

    void Add(GiftType type) {
        if (IsFull()) return;
        GiftInfo* info = GiftInfo::Create(type, m_GiftHelper->GetGiftReward(type));
        m_GiftList.push_back(info);
        m_GiftHelper->GetGiftEvent(*info);
    }

    std::vector<GiftInfo*> m_GiftList;
    float m_CurrentGiftTime = 0;
    float m_CurrentGoldProduceTime = 0;
    Ref<IGiftHelper> m_GiftHelper;
};

}  // namespace

GiftInfo* GiftInfo::Create(GiftType type, double reward) {
    auto* info = ReferencePool::Acquire<GiftInfo>();
    info->Type = type;
    info->Reward = reward;
    return info;
}

void RegisterGiftModule() {
    RegisterModule<IGiftManager, GiftManager>("Gift");
}

}  // namespace tarnik
