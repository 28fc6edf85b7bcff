// The ad-mediation service. Its notices arrive later, on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Enum.h"
#include "engine/Math.h"

namespace engine {

enum class AdFormat { Rewarded, Interstitial, Banner };

inline base::EnumNames NamesOf(AdFormat) {
    return base::NameTable<AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner>();
}

enum class AdNotice { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Rewarded, Hidden, RevenuePaid };

struct AdInfo {
    AdFormat Format{};
    std::string UnitId;
    std::string Network;
    std::string Placement;
    double Revenue = 0;
    std::string Error;
};

class AdService {
public:
    struct Setup {
        std::string Key;
        // Unset unless the player agreed, or need not be asked.
        std::optional<bool> HasUserConsent;
        bool DoNotSell = false;
        bool AdReview = false;
        std::function<void()> OnReady;
        std::function<void(AdNotice, const AdInfo&)> OnNotice;
    };

    virtual ~AdService() = default;

    virtual std::string Name() const = 0;
    virtual void Initialize(Setup setup) = 0;
    virtual void ShowDebugger() = 0;

    // With an empty unit id these log an error, and nothing is ready.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    virtual void SetBannerBackground(const Color& colour) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual float BannerHeight() const = 0;
};

}  // namespace engine
