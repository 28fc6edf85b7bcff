// The settings of the publisher's layer: content/SDKBundle/Settings.yaml. Keys, tokens and secrets are never logged.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "monetization/publisher/Prelude.h"

namespace Quorvane {

struct PlatformSettings {
    bool enableBanner = false;
    std::string rewardUnitID;
    std::string interUnitID;
    std::string bannerUnitID;
    std::string mobileAdsAppID;
    std::string analyticsGameKey;
    std::string analyticsSecretKey;

    void Describe(Fields& fields);
};

struct SDKBundleSettings {
    bool enableFPS = false;
    bool enableAutoBuildNumber = true;
    // Seconds without interstitials: after the very first start, after later ones, and between two.
    bool enableOpenIntervalTime = true;
    float firstOpenInterstitialIntervalTime = 180;
    float OpenInterstitialIntervalTime = 60;
    float interstitialIntervalTime = 10;

    bool enableDevMode = false;
    bool enableAdReview = false;
    Color bannerBGColor;
    std::string sdkKey;
    std::string socialAppID;
    std::string socialClientToken;
    std::string attributionKey;
    std::string attributionSecret;
    std::vector<std::string> testDeviceIDs;

    // Every platform but iOS takes Android's.
    PlatformSettings android;
    PlatformSettings ios;
    const PlatformSettings& OfThisPlatform() const;

    void Describe(Fields& fields);
};

}  // namespace Quorvane
