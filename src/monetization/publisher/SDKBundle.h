// The front of the publisher's layer: its settings, and one function for each kind of event.
#pragma once

#include <optional>

#include "base/Signal.h"
#include "engine/services/Analytics.h"
#include "monetization/publisher/AnalyticsManager.h"
#include "monetization/publisher/SDKBundleSettings.h"

namespace Quorvane {

struct SDKBundle {
    static constexpr char Version[] = "1.8.0.6";
    static constexpr double PRICE_MUL = 0.8;
    // Beyond this number TrackCustomEvent logs an error. It applies to the argument list, not to
    // the dictionary overload.
    static constexpr size_t MostArguments = 4;

    // Read when they are first asked for.
    static SDKBundleSettings& Settings();
    // Like the getters below, this reads the shared settings at each call and caches nothing, so a
    // changed setting takes effect at the next call.
    static float GetInterIntervalTime() { return Settings().interstitialIntervalTime; }
    static bool IsEnableOpenIntervalTime() { return Settings().enableOpenIntervalTime; }
    static float GetFirstOpenInterIntervalTime() { return Settings().firstOpenInterstitialIntervalTime; }
    static float GetOpenInterIntervalTime() { return Settings().OpenInterstitialIntervalTime; }
    // In the consent flow this mode resets the consent service at each start, names the test
    // devices in the request and ignores the start date.
    static bool IsEnableDevMode() { return Settings().enableDevMode; }
    static bool IsEnableAdReview() { return Settings().enableAdReview; }
    // This and the next getter each answer for a named platform, whichever one the game was built
    // for. The unit IDs below follow the platform of the build instead.
    static bool IsEnableAndroidBannerAd() { return Settings().android.enableBanner; }
    static bool IsEnableIOSBannerAd() { return Settings().ios.enableBanner; }
    // The strings are returned by reference into the settings. Copy one if it must survive a later
    // change to them.
    static const std::string& GetSDKKey() { return Settings().sdkKey; }
    static const std::string& GetRewardUnitID() { return Settings().OfThisPlatform().rewardUnitID; }
    static const std::string& GetInterUnitID() { return Settings().OfThisPlatform().interUnitID; }
    static const std::string& GetBannerUnitID() { return Settings().OfThisPlatform().bannerUnitID; }
    static Color GetBannerBGColor() { return Settings().bannerBGColor; }
    static const std::string& GetSocialAppID() { return Settings().socialAppID; }
    static const std::string& GetAttributionKey() { return Settings().attributionKey; }
    static const std::string& GetAttributionSecret() { return Settings().attributionSecret; }

    // Both only while the build number is not automatic.
    static void SetBuildNumber(const std::string& build);
    // One signal serves both sides: listeners are added to it, and RUDIDOvuzidBehaviour raises it
    // in OnStart, so a listener has to be added before then.
    static Signal<>& BeforeInitialize();

    // The arguments become parts of a single event name. The default makes a call with just a name
    // resolve to this overload.
    static void TrackCustomEvent(std::string_view eventName, const EventArguments& args = {});
    // Sends a separate event for each entry, named by event, key and value, or the bare name if
    // there are none.
    static void TrackCustomEvent(std::string_view eventName, const EventParameters& dictionary);
    static void GameLevelEvent(int a, int b);
    static void GameProductionEvent(int a, int b);
    // Goes to the attribution service alone, unlike the level functions below, which report
    // progressions to the analytics.
    static void LevelTotalEvent() { TrackAttributionEvent("level_Total_Count"); }
    static void OnGameStarted(int level) { AnalyticsManager::TrackGameStarted(level); }
    static void GameSuccess(int level) { AnalyticsManager::TrackGameFinished(true, level); }
    static void GameFailed(int level) { AnalyticsManager::TrackGameFinished(false, level); }

    static void TrackAppEvent(const std::string& name);
    static void TrackAttributionEvent(const std::string& name, const EventParameters& args = {});
    static void TrackSocialEvent(const std::string& name, const EventParameters& parameters = {});
    // Must be called besides TrackPurchase if the social service is to hear of a purchase.
    static void TrackSocialPurchase(float amount, const std::string& currency);
    // To the analytics, the second analytics and the attribution service.
    static void TrackPurchase(const PurchaseReport& report);
};

}  // namespace Quorvane
