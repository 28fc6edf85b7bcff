/*
 * Maps the settings document onto the settings types. Each Describe ties a key to the member it
 * fills, and SDKBundleSettings nests one PlatformSettings for each platform, from which
 * OfThisPlatform picks.
 */
#include "monetization/publisher/SDKBundleSettings.h"

#include "engine/content/Fields.h"

namespace Quorvane {

// Runs once for each of the two platform blocks, so a key added here is open to both.
void PlatformSettings::Describe(Fields& fields) {
    fields.Optional("enableBanner", enableBanner);
    fields.Optional("rewardUnitID", rewardUnitID);
    fields.Optional("interUnitID", interUnitID);
    fields.Optional("bannerUnitID", bannerUnitID);
    fields.Optional("mobileAdsAppID", mobileAdsAppID);
    fields.Optional("analyticsGameKey", analyticsGameKey);
    fields.Optional("analyticsSecretKey", analyticsSecretKey);
}

// The choice is made when the code is compiled. Any Apple target, macOS included, gets the ios
// block, and every other target, desktop ones too, gets the android block.
const PlatformSettings& SDKBundleSettings::OfThisPlatform() const {
#ifdef __APPLE__
    return ios;
#else
    return android;
#endif
}

void SDKBundleSettings::Describe(Fields& fields) {
    fields.Optional("enableFPS", enableFPS);
    fields.Optional("enableAutoBuildNumber", enableAutoBuildNumber);
    fields.Optional("enableOpenIntervalTime", enableOpenIntervalTime);
    fields.Optional("firstOpenInterstitialIntervalTime", firstOpenInterstitialIntervalTime);
    // This key starts with a capital letter, unlike its neighbours.
    fields.Optional("OpenInterstitialIntervalTime", OpenInterstitialIntervalTime);
    fields.Optional("interstitialIntervalTime", interstitialIntervalTime);
    fields.Optional("enableDevMode", enableDevMode);
    fields.Optional("enableAdReview", enableAdReview);
    fields.Optional("bannerBGColor", bannerBGColor);
    fields.Optional("sdkKey", sdkKey);
    fields.Optional("socialAppID", socialAppID);
    fields.Optional("socialClientToken", socialClientToken);
    fields.Optional("attributionKey", attributionKey);
    fields.Optional("attributionSecret", attributionSecret);
    fields.Optional("testDeviceIDs", testDeviceIDs);
    // Both blocks are read on every platform, which lets the banner getters of SDKBundle answer
    // for either.
    fields.Optional("android", android);
    fields.Optional("ios", ios);
}

}  // namespace Quorvane
