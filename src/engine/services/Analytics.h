// The four outside services that events are reported to. Their answers arrive on the main thread.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/AdService.h"

namespace engine {

using EventValue = std::variant<int, double, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

std::string TextOf(const EventValue& value);

struct PurchaseReport {
    std::string ProductId;
    double Amount = 0;
    std::string Currency;
};

enum class Progression { Start, Complete, Fail };

// Named events and progress through levels.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Start(const std::string& gameKey, const std::string& secretKey) = 0;
    virtual void SetBuild(const std::string& build) = 0;
    virtual void Event(const std::string& name) = 0;
    virtual void Progress(Progression status, const std::string& level) = 0;
    virtual void AdShown(AdFormat format, const std::string& mediation, const std::string& placement) = 0;
    virtual void Purchase(const PurchaseReport& report) = 0;
};

// Events with parameters.
class AppAnalyticsService {
public:
    virtual ~AppAnalyticsService() = default;
    // The status is empty on success.
    virtual void CheckReadiness(std::function<void(const std::string& status)> done) = 0;
    virtual void Event(const std::string& name, const EventParameters& parameters) = 0;
    virtual void Purchase(const PurchaseReport& report) = 0;
};

// A social network's analytics.
class SocialAnalyticsService {
public:
    virtual ~SocialAnalyticsService() = default;
    virtual bool IsInitialized() const = 0;
    // `onCover` tells when the service's own screens hide the game, and when they have gone.
    virtual void Initialize(const std::string& appId, const std::string& clientToken, std::function<void()> done,
                            std::function<void(bool isGameShown)> onCover) = 0;
    virtual void SetAutomaticLogging(bool enabled) = 0;
    virtual void Activate() = 0;
    virtual void Event(const std::string& name, const EventParameters& parameters) = 0;
    virtual void Purchase(float amount, const std::string& currency, const EventParameters& parameters) = 0;
};

// Tells which campaign brought a player.
class AttributionService {
public:
    struct Setup {
        std::string Key;
        std::string Secret;
        std::string SocialAppId;
        double PriceMultiplier = 1;
    };

    virtual ~AttributionService() = default;
    virtual void SetGlobalProperty(const std::string& name, const std::string& value) = 0;
    virtual void Initialize(const Setup& setup) = 0;
    // The arguments are one JSON object, or empty.
    virtual void Event(const std::string& name, const std::string& arguments) = 0;
    virtual void AdRevenue(const std::string& mediation, const std::string& currency, const AdInfo& ad) = 0;
    virtual void Purchase(const PurchaseReport& report) = 0;
};

}  // namespace engine
