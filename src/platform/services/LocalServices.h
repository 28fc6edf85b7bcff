// Every stand-in for an outside service. Consent is not required, and analytics and the rating dialog write to the log.
#pragma once

#include "engine/services/Analytics.h"
#include "engine/services/Dialogs.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalStore.h"

namespace platform {

// The status starts at Unknown and changes only when a reply to RequestUpdate or ShowForm runs, or
// at once through Reset.
class LocalConsent : public ConsentService, public StandIn {
public:
    void InitializeMobileAds(const std::string&) override {}
    ConsentStatus Status() const override { return m_Status; }
    void Reset() override { m_Status = ConsentStatus::Unknown; }
    void RequestUpdate(const Request&, Done done) override;
    void ShowForm(Done done) override;

private:
    ConsentStatus m_Status = ConsentStatus::Unknown;
};

// Not a StandIn, since none of its methods has a callback to answer: the lines are written during
// the call, with no delay.
class LoggedAnalytics : public AnalyticsService {
public:
    void Start(const std::string&, const std::string&) override {}
    void SetBuild(const std::string& build) override;
    void Event(const std::string& name) override;
    void Progress(Progression status, const std::string& level) override;
    void AdShown(AdFormat format, const std::string& mediation, const std::string& placement) override;
    void Purchase(const PurchaseReport& report) override;
};

// Only CheckReadiness goes by Answers and Delay; events and purchases are logged even after it has
// said "unavailable".
class LoggedAppAnalytics : public AppAnalyticsService, public StandIn {
public:
    void CheckReadiness(std::function<void(const std::string& status)> done) override;
    void Event(const std::string& name, const EventParameters& parameters) override;
    void Purchase(const PurchaseReport& report) override;
};

class LoggedSocialAnalytics : public SocialAnalyticsService, public StandIn {
public:
    bool IsInitialized() const override { return m_IsInitialized; }
    void Initialize(const std::string&, const std::string&, std::function<void()> done,
                    std::function<void(bool)>) override;
    void SetAutomaticLogging(bool) override {}
    void Activate() override;
    void Event(const std::string& name, const EventParameters& parameters) override;
    void Purchase(float amount, const std::string& currency, const EventParameters& parameters) override;

private:
    // False until Initialize's reply runs under Succeed. A later Initialize that replies under
    // another answer makes it false again.
    bool m_IsInitialized = false;
};

class LoggedAttribution : public AttributionService {
public:
    void SetGlobalProperty(const std::string& name, const std::string& value) override;
    // No method here depends on this having been called: properties and events are logged before
    // it as well.
    void Initialize(const Setup&) override {}
    void Event(const std::string& name, const std::string& arguments) override;
    void AdRevenue(const std::string& mediation, const std::string& currency, const AdInfo& ad) override;
    void Purchase(const PurchaseReport& report) override;
};

class LoggedRating : public RatingDialog {
public:
    void Show() override;
    void OpenStorePage() override;
};

// Each StandIn among these has its own Answers and Delay, so a test can fail the store while the
// ads work. Pending replies hold a pointer to their service, so this has to stay in place until
// they have run.
struct LocalServices {
    LocalAds Ads;
    LocalStore Store;
    LocalConsent Consent;
    LoggedAnalytics Analytics;
    LoggedAppAnalytics AppAnalytics;
    LoggedSocialAnalytics SocialAnalytics;
    LoggedAttribution Attribution;
    LoggedRating Rating;

    void InstallIn(Engine& engine);
};

}  // namespace platform
