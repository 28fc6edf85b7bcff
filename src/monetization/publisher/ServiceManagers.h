// The managers of the second analytics service, the social network's analytics and the attribution service. The first
// two hold their events until their service is ready.
#pragma once

#include "engine/services/Analytics.h"
#include "monetization/publisher/Singleton.h"

namespace Quorvane {

struct HeldEvent {
    std::string Name;
    EventParameters Parameters;
};

class AppAnalyticsMgr : public Singleton<AppAnalyticsMgr> {
public:
    void Init();

    // One event for each entry, with its value as text.
    void TrackEvent(const std::string& name, const EventParameters& dictionary);
    void Log_Event(const std::string& name, const std::string& key, const std::string& value);
    // One event with all the parameters.
    void Log_Event(const std::string& name, const EventParameters& parameters = {});
    void TrackPurchase(const PurchaseReport& report);
    void OnPaidEvent(const AdInfo& adInfo);
    void TrackStoredEvent();

private:
    void SetLastADRevenue(float revenue);

    // Revenue that is still too small to be reported as a total.
    float LastADRevenue = 0;
    bool isInit = false;
    std::vector<PurchaseReport> m_HeldPurchases;
    std::vector<std::string> m_HeldNames;
    std::vector<HeldEvent> m_HeldDictionaries;
    std::vector<HeldEvent> m_HeldParameterLists;
};

class SocialAnalyticsMgr : public Singleton<SocialAnalyticsMgr> {
public:
    void Init();
    void OnResume();

    void TrackEvent(const std::string& name, const EventParameters& dictionary = {});
    void Log_Event(const std::string& name, const EventParameters& dictionary = {}) { TrackEvent(name, dictionary); }
    // Dropped while the service is not initialised.
    void Log_Purchase(float amount, const std::string& currency = "", const EventParameters& parameters = {});
    void TrackStoredEvent();

private:
    static void Activate();
    void OnInitialized();

    bool m_HasAnswered = false;
    std::vector<std::string> m_HeldNames;
    std::vector<HeldEvent> m_HeldDictionaries;
};

class AttributionMgr : public Singleton<AttributionMgr> {
public:
    void Init();

    void LogEvent(const std::string& name, const EventParameters& args = {});
    void OnPaidEvent(const AdInfo& adInfo);
    void InAppPurchase(const PurchaseReport& report) { Service<AttributionService>().Purchase(report); }
};

}  // namespace Quorvane
