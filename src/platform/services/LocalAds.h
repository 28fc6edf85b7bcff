// Stands in for the ad service with a card that counts down. `Refuse` fails the loads, `Fail` the showing.
#pragma once

#include <array>

#include "engine/services/AdService.h"
#include "platform/services/StandIn.h"

namespace platform {

class LocalAds : public AdService, public StandIn {
public:
    static constexpr int RewardedSeconds = 3;
    static constexpr int InterstitialSeconds = 2;

    // What the game gave it.
    Setup Given;
    double RevenuePerAd = 0.004;

    std::string Name() const override { return "StandIn"; }
    void Initialize(Setup setup) override;
    void ShowDebugger() override;

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    void SetBannerBackground(const Color& colour) override { m_BannerBackground = colour; }
    void HideBanner() override;
    void DestroyBanner() override;
    float BannerHeight() const override;

private:
    bool& Loaded(AdFormat format) { return m_IsLoaded[static_cast<size_t>(format)]; }
    void Notify(AdNotice notice, AdFormat format, const std::string& error = "");
    void FinishLoading(AdFormat format);
    void Display(AdFormat format);
    void CountDown(int secondsLeft);
    void Close(bool wasWatched);

    std::array<bool, 3> m_IsLoaded{};
    std::array<std::string, 3> m_Units;
    AdFormat m_Showing{};
    Ref<SceneObject> m_Card;
    Ref<SceneObject> m_Banner;
    Color m_BannerBackground;
    // In game time: the next ad waits until the last one's reward has been handed over.
    double m_NextRewardedAt = 0;
};

}  // namespace platform
