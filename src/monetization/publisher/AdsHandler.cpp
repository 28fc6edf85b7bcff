/*
 * Connects the ad service to the rest of the publisher code: it loads ads, shows them and turns
 * the service's notices into events. Once the service is ready, OnServiceReady loads the first
 * ads. From then on OnNotice sorts each notice by format, loads a replacement when a full-screen
 * ad is used up, and leaves failed loads to Retry, which waits longer each time. Banners follow
 * their own path, with flags that remember whether one is loaded and whether one is wanted.
 */
#include "monetization/publisher/AdsHandler.h"

#include "monetization/publisher/QVLog.h"
#include "monetization/publisher/SDKBundle.h"

namespace Quorvane {
namespace {

constexpr char Tag[] = "[AdsHandler]";
constexpr int MostDoublings = 6;

const std::string& UnitOf(AdFormat format) {
    if (format == AdFormat::Rewarded) return SDKBundle::GetRewardUnitID();
    return format == AdFormat::Interstitial ? SDKBundle::GetInterUnitID() : SDKBundle::GetBannerUnitID();
}

// Banners report through this alone, while full-screen ads come through ReportDisplayed, which
// also sends the event to the trackers.
void ReportImpression(AdFormat format, const std::string& name) {
    Service<AnalyticsService>().AdShown(format, Service<AdService>().Name(), name);
}

void ReportDisplayed(AdFormat format, const std::string& name) {
    SDKBundle::TrackCustomEvent("ad_aa_Total_Event", EventArguments{name});
    SDKBundle::TrackAppEvent(name);
    SDKBundle::TrackAttributionEvent(name);
    ReportImpression(format, name);
}

}  // namespace

void AdsHandler::Init(bool hasConsent) {
    const Ref<AdsHandler> self = this;
    // Without consent the field stays empty instead of being set to false. Both callbacks test
    // self first, so a call that finds no object does nothing.
    Service<AdService>().Initialize(
        {.Key = SDKBundle::GetSDKKey(),
         .HasUserConsent = hasConsent ? std::optional(true) : std::nullopt,
         .DoNotSell = false,
         .AdReview = SDKBundle::IsEnableAdReview(),
         .OnReady = [self] { self ? self->OnServiceReady() : void(); },
         .OnNotice = [self](AdNotice notice, const AdInfo& ad) { self ? self->OnNotice(notice, ad) : void(); }});
    // Set when Initialize returns, not when OnReady comes. Whether an ad can be shown is then up
    // to the service's IsReady.
    IsInitSuccess = true;
}

void AdsHandler::OnServiceReady() {
    Load(AdFormat::Interstitial);
    Load(AdFormat::Rewarded);
    // Remembers whether banners are in use at all; HideBannerAD and DestroyBannerAD leave the
    // service alone when they are not.
    BannerInitialize = SDKBundle::Settings().OfThisPlatform().enableBanner;
    if (BannerInitialize) Load(AdFormat::Banner);
    if (SDKBundle::IsEnableDevMode()) Service<AdService>().ShowDebugger();
}

bool AdsHandler::IsRewardADReady() const {
    return IsInitSuccess && Service<AdService>().IsReady(AdFormat::Rewarded, SDKBundle::GetRewardUnitID());
}

void AdsHandler::ShowRewardAD() {
    Service<AdService>().Show(AdFormat::Rewarded, SDKBundle::GetRewardUnitID());
}

bool AdsHandler::IsInterstitialADReady() const {
    return IsInitSuccess && Service<AdService>().IsReady(AdFormat::Interstitial, SDKBundle::GetInterUnitID());
}

void AdsHandler::ShowInterstitialAD() {
    Service<AdService>().Show(AdFormat::Interstitial, SDKBundle::GetInterUnitID());
}

void AdsHandler::ShowBannerAD() {
    // If no banner is loaded, the request is kept in TryShowBanner, and AdManager calls again
    // about once a second until it succeeds.
    TryShowBanner = !IsBannerLoad;
    if (TryShowBanner) return;
    // exchange returns the old flag and sets it, so the background is set just once, ahead of the
    // first banner shown.
    if (!std::exchange(IsSetBannerBG, true)) Service<AdService>().SetBannerBackground(SDKBundle::GetBannerBGColor());
    Service<AdService>().Show(AdFormat::Banner, SDKBundle::GetBannerUnitID());
}

void AdsHandler::HideBannerAD() {
    TryShowBanner = false;
    if (BannerInitialize) Service<AdService>().HideBanner();
}

void AdsHandler::DestroyBannerAD() {
    TryShowBanner = IsBannerLoad = false;
    // Clearing the flag makes a second call harmless and turns later HideBannerAD calls into a
    // mere reset of TryShowBanner.
    if (std::exchange(BannerInitialize, false)) Service<AdService>().DestroyBanner();
}

void AdsHandler::OnNotice(AdNotice notice, const AdInfo& ad) {
    // Handled ahead of the split by format, so that revenue from banners is raised as well.
    if (notice == AdNotice::RevenuePaid) OnRevenuePaidEvent(ad);
    if (ad.Format == AdFormat::Banner) return OnBannerNotice(notice);
    // A full-screen ad that was closed or couldn't be displayed is used up, so the next one is
    // loaded at once. LoadFailed is left out because it has to wait in Retry; loading here would
    // repeat failures without a pause.
    if (notice == AdNotice::Hidden || notice == AdNotice::DisplayFailed) Load(ad.Format);
    ad.Format == AdFormat::Rewarded ? OnRewardedNotice(notice, ad) : OnInterstitialNotice(notice, ad);
}

void AdsHandler::OnRewardedNotice(AdNotice notice, const AdInfo& ad) {
    switch (notice) {
        // A successful load ends the series of failures, so the next failure starts again from the
        // shortest wait.
        case AdNotice::Loaded: retryRVAttempt = 0; return OnRVLoadSucceedEvent();
        case AdNotice::LoadFailed:
            // Having no ad to show is routine; an error while loading would end the game.
            QVLog::LogW(Tag, Format("OnRewardedAdFailedEvent:{0}_{1}", ad.UnitId, ad.Error));
            StartRoutine(Retry(ad.Format, ++retryRVAttempt));
            return OnRVLoadFailedEvent();
        case AdNotice::Displayed:
            OnRVShownEvent();
            OnRVStartEvent();
            return ReportDisplayed(ad.Format, "ad_Total_Reward_Showed");
        case AdNotice::DisplayFailed: return OnRVFailedToShowEvent();
        case AdNotice::Clicked: return OnRVClickEevent();
        case AdNotice::Rewarded: return OnRVRewardUserEvent();
        case AdNotice::Hidden: OnRVEndEvent(); return OnRVCloseEvent();
        case AdNotice::RevenuePaid: return;
    }
}

void AdsHandler::OnInterstitialNotice(AdNotice notice, const AdInfo& ad) {
    switch (notice) {
        case AdNotice::Loaded: retryAttempt = 0; return OnInterLoadSucceedEvent();
        case AdNotice::LoadFailed:
            QVLog::LogW(Tag, Format("OnInterstitiaLoadlFailedEvent:{0}_{1}", ad.UnitId, ad.Error));
            // The counter is raised before it is passed on, so the first failure is attempt 1.
            // Rewarded ads have a counter of their own, and trouble with one format doesn't
            // lengthen the waits of the other.
            StartRoutine(Retry(ad.Format, ++retryAttempt));
            return OnInterLoadFailEvent();
        case AdNotice::Displayed:
            OnInterShownEvent();
            return ReportDisplayed(ad.Format, "ad_Total_Interstitial_Showed");
        case AdNotice::DisplayFailed: return OnInterFailedToShowEvent();
        case AdNotice::Clicked: return OnInterClickEventEvent();
        case AdNotice::Rewarded: return OnInterRewardUserEvent();
        case AdNotice::Hidden: return OnInterCloseEvent();
        case AdNotice::RevenuePaid: return;
    }
}

void AdsHandler::OnBannerNotice(AdNotice notice) {
    if (notice == AdNotice::Loaded || notice == AdNotice::LoadFailed) {
        // A failed load clears the flag, so ShowBannerAD goes back to waiting. No Retry is started
        // for this format.
        IsBannerLoad = notice == AdNotice::Loaded;
        IsBannerLoad ? OnBannerLoadEvent() : OnBannerLoadFailEvent();
    }
    if (notice == AdNotice::Clicked) OnBannerClickEvent();
    // A banner's impression is counted when its revenue is paid, since its Displayed notice isn't
    // handled here.
    if (notice == AdNotice::RevenuePaid) ReportImpression(AdFormat::Banner, "ad_Total_Banner_Showed");
}

void AdsHandler::Load(AdFormat format) {
    if (format == AdFormat::Interstitial) OnInterLoadEvent();
    Service<AdService>().Load(format, UnitOf(format));
}

Routine AdsHandler::Retry(AdFormat format, int attempt) {
    // The wait doubles with each failure: 2 seconds after the first, 4 after the second, 64 after
    // the sixth and from then on. The cap also keeps the shift within the range of int.
    co_await Seconds{static_cast<float>(1 << std::min(attempt, MostDoublings))};
    Load(format);
}

}  // namespace Quorvane
