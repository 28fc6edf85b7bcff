// The publisher's front for ads: it spaces interstitials out, counts views, and hands a reward to whoever asked.
#pragma once

#include <functional>

#include "monetization/publisher/Singleton.h"

namespace Quorvane {

class AdManager : public SingletonBehaviour<AdManager> {
public:
    void Init(bool hasConsent);

    bool IsPlayingAD = false;
    // The placement of the rewarded ad that is being shown.
    std::string AdName;
    int RewardAdCount() const;
    int InterstitialAdCount() const;

    bool IsRewardADReady() const;
    // Does nothing while none is ready.
    void ShowRewardAD(std::string_view name, std::function<void()> done, std::function<void()> failed = {});

    bool IsInterstitialADReady() const;
    bool IsInterstitialCanShow() const { return !m_isRemoveAD && isReadyInterTime && IsInterstitialADReady(); }
    // May skip it.
    void ShowInterstitialAD();
    void ResetInterTime();
    void RemoveAds();

    void ShowBannerAD();
    void HideBannerAD();
    void DestoryannerAD();
    float GetBannerHeigh() const;
    bool IsBannerADReady() const;

private:
    void OnFrame() override;
    void RetryBanner();
    void OnInterClose();
    void OnRVClose() { IsPlayingAD = false; }
    void OnRVRewardUser();
    void OnRVFailedToShow();
    Routine GrantReward();

    float curInterTime = 0;
    float interIntervalTime = 0;
    float cutdownOpenTime = 0;
    float curWaitBannerTime = 0;
    bool isReadyInterTime = false;
    bool m_isRemoveAD = false;
    std::function<void()> rewardDoneCallBack;
    std::function<void()> rewardFailedCallBack;
};

}  // namespace Quorvane
