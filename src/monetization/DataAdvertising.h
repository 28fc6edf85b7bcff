// The game's one way to ads: rewarded ones that the player asks for, and interstitials.
#pragma once

#include <memory>

#include "monetization/AdvertisingInterstitial.h"
#include "monetization/AdvertisingRewardADInfo.h"
#include "tarnik/data/Data.h"

namespace game {

class DataAdvertising : public Data {
public:
    // The names of the ad kinds' and the placements' nodes. Existing saves have this spelling.
    static constexpr char AdverstisingStr[] = "Adverstising_{0}";
    static constexpr char PassAdvertisingStr[] = "isNoAdd";

    // Both exist from Load on. `InterstitialAD->CanPassInfo` is true once the player has removed ads.
    Ref<AdvertisingInterstitial> InterstitialAD;
    Ref<AdvertisingRewardADInfo> RewardAD;

    bool PassAdvertising() const { return m_PassAdvertising->Value(); }
    void SetPassAdvertising(bool pass);

    // The callback runs seconds later, or never: it captures values and Refs. `adType` is the placement under which
    // views are counted; an empty one is not counted.
    void ShowRewardAD(std::function<void()> callBack, std::string_view adType = "", bool mustShow = false);
    void ShowRewardAD(std::function<void()> callBack, const char* adType, bool mustShow = false) {
        ShowRewardAD(std::move(callBack), std::string_view(adType), mustShow);
    }
    void ShowRewardAD(std::function<void()> callBack, bool mustShow) {
        ShowRewardAD(std::move(callBack), "", mustShow);
    }
    void ShowRewardAD(bool mustShow);
    bool RewardADReady() const { return RewardAD->AdvertisingIsReady(); }

    void ShowInterstitialAD() { InterstitialAD->PlayAdvertising(); }
    bool InterstitialADReady() const { return InterstitialAD->AdvertisingIsReady(); }

    void AddPassFun(AdvertisingType type, std::function<bool()> passFun);
    void InitAutoShowADInfo(const AutoShowRules& rules) { InterstitialAD->InitAutoShowADInfo(rules); }
    void LoadAdvertisingAutoInfo() { InitAutoShowADInfo({}); }

    void Init() override;
    void Load() override;
    void Shutdown() override {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    Ref<BindableBoolSave> m_PassAdvertising;
    std::unique_ptr<AdvertisingInterstitial> m_AdvertisingInterstitial;
    std::unique_ptr<AdvertisingRewardADInfo> m_AdvertisingRewardADInfo;
};

}  // namespace game
