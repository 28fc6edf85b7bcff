// The adapter to the ad-mediation service: keeps one ad of each kind loaded, and passes the service's notices on.
#pragma once

#include "base/Signal.h"
#include "engine/services/AdService.h"
#include "monetization/publisher/Singleton.h"

namespace Quorvane {

class AdsHandler : public SingletonBehaviour<AdsHandler> {
public:
    Signal<> OnInterLoadEvent, OnInterLoadFailEvent, OnInterLoadSucceedEvent, OnInterShownEvent,
        OnInterFailedToShowEvent, OnInterCloseEvent, OnInterClickEventEvent, OnInterRewardUserEvent;
    Signal<> OnRVLoadSucceedEvent, OnRVLoadFailedEvent, OnRVShownEvent, OnRVCloseEvent, OnRVStartEvent, OnRVEndEvent,
        OnRVRewardUserEvent, OnRVFailedToShowEvent, OnRVClickEevent;
    Signal<> OnBannerLoadEvent, OnBannerLoadFailEvent, OnBannerClickEvent;
    Signal<const AdInfo&> OnRevenuePaidEvent;

    bool IsInitSuccess = false;
    bool IsBannerLoad = false;
    bool BannerInitialize = false;
    // The banner is wanted, and is shown as soon as one is loaded.
    bool TryShowBanner = false;

    void Init(bool hasConsent);

    bool IsRewardADReady() const;
    void ShowRewardAD();
    bool IsInterstitialADReady() const;
    void ShowInterstitialAD();
    void ShowBannerAD();
    void HideBannerAD();
    void DestroyBannerAD();

private:
    void OnServiceReady();
    void OnNotice(AdNotice notice, const AdInfo& ad);
    void OnRewardedNotice(AdNotice notice, const AdInfo& ad);
    void OnInterstitialNotice(AdNotice notice, const AdInfo& ad);
    void OnBannerNotice(AdNotice notice);
    void Load(AdFormat format);
    Routine Retry(AdFormat format, int attempt);

    bool IsSetBannerBG = false;
    int retryAttempt = 0;
    int retryRVAttempt = 0;
};

}  // namespace Quorvane
