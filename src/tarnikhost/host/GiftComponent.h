// The scene's front of the gift module, with the helper that supplies its periods and rewards.
#pragma once

#include "tarnik/gift/IGiftManager.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

// Both a scene component, which Helper can create and Adopt can place, and the interface that the
// gift manager calls.
class GiftHelpBase : public Component, public IGiftHelper {};

// Fixed answers for a game that supplies no helper of its own: a gift may always start, at most 4
// are allowed, and every reward is 0.
class DefaultGiftHelp : public GiftHelpBase {
public:
    bool IsCanGiftStart() override { return true; }
    int GetGiftMaxGiftCount() override { return 4; }
    float GetGiftTime() override { return 120; }
    float GetGoldProduceTime() override { return 180; }
    double GetGiftReward(GiftType) override { return 0; }
    void GetGiftEvent(const GiftInfo&) override {}
};

// Passes its calls to the manager that OnWake fetches, so they need the wake to have happened.
class GiftComponent : public TarnikComponent {
public:
    const std::vector<GiftInfo*>& GiftList() const { return m_GiftManager->GiftList(); }
    void CreateGoldGift() { m_GiftManager->CreateGoldGift(); }
    void CreateGift() { m_GiftManager->CreateGift(); }
    void RemoveGift(GiftInfo* info) { m_GiftManager->RemoveGift(info); }

    void Describe(Fields& fields) override;

private:
    void OnWake() override { m_GiftManager = WakeWith<IGiftManager>("Gift"); }
    void OnStart() override;

    Ref<IGiftManager> m_GiftManager;
    // While this name is not empty, Helper::Create goes by it alone and ignores
    // m_CustomGiftHelper. Clear it to use the custom helper.
    std::string m_GiftHelperTypeName = "TarnikHost.DefaultGiftHelp";
    Ref<GiftHelpBase> m_CustomGiftHelper;
};

}  // namespace tarnikhost
