/*
 * Passes game events, purchases and ad revenue on to three outside services. The two analytics
 * managers queue events while their service is not ready and replay them afterwards through the
 * same methods that queued them; the attribution manager keeps no queue. Ad payments arrive
 * through AdsHandler's OnRevenuePaidEvent, to which the Init of the app analytics and of the
 * attribution manager subscribes. Small payments add up in LastADRevenue until they are worth
 * reporting, and that total also goes to the social manager as a purchase.
 */
#include "monetization/publisher/ServiceManagers.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Time.h"
#include "monetization/publisher/AdsHandler.h"
#include "monetization/publisher/QVLog.h"
#include "monetization/publisher/SDKBundle.h"

namespace Quorvane {
namespace {

constexpr char RevenueKey[] = "AD_REVENUE_001";
constexpr char Dollars[] = "USD";
// The float literal widens to slightly less than 0.01, so a total of exactly 0.01 already counts
// as large enough.
constexpr double SmallestReportedTotal = 0.01f;

}  // namespace

// Loads the unreported remainder before subscribing to payments, so that the first payment is
// added to what an earlier run left over.
void AppAnalyticsMgr::Init() {
    LastADRevenue = SystemOf<Preferences>().GetFloat(RevenueKey);
    Service<AppAnalyticsService>().CheckReadiness([self = Ref(this)](const std::string& status) {
        // A service that fails only warns: an error while loading would end the game.
        if (!status.empty()) return QVLog::LogW("AppAnalytics", "The service is not available: " + status);
        QVLog::Log("AppAnalytics", "The service is ready");
        // Has to be set before the replay, or the replayed events would go straight back into the
        // queues.
        self->isInit = true;
        self->TrackStoredEvent();
    });
    AdsHandler::Instance().OnRevenuePaidEvent.Add({this, &AppAnalyticsMgr::OnPaidEvent});
}

void AppAnalyticsMgr::TrackEvent(const std::string& name, const EventParameters& dictionary) {
    // The loop below would send nothing for an empty dictionary, so such an event goes out by its
    // name, and Log_Event does the holding if needed.
    if (dictionary.empty()) return Log_Event(name);
    if (!isInit) return m_HeldDictionaries.push_back({name, dictionary});
    for (const auto& [key, value] : dictionary) Service<AppAnalyticsService>().Event(name, {{key, TextOf(value)}});
}

void AppAnalyticsMgr::Log_Event(const std::string& name, const std::string& key, const std::string& value) {
    // If either the key or the value is empty the pair is left out, and the event is sent by name
    // alone.
    TrackEvent(name, key.empty() || value.empty() ? EventParameters() : EventParameters{{key, value}});
}

void AppAnalyticsMgr::Log_Event(const std::string& name, const EventParameters& parameters) {
    if (isInit) return Service<AppAnalyticsService>().Event(name, parameters);
    // Kept apart from m_HeldDictionaries because the replay must send these parameters together,
    // not as one event for each entry.
    parameters.empty() ? m_HeldNames.push_back(name) : m_HeldParameterLists.push_back({name, parameters});
}

void AppAnalyticsMgr::TrackPurchase(const PurchaseReport& report) {
    isInit ? Service<AppAnalyticsService>().Purchase(report) : m_HeldPurchases.push_back(report);
}

// Replays by kind and not by time: a held purchase goes out before a name that was held earlier.
// Each exchange empties its queue before the loop starts, so an event that is held again lands in
// the fresh queue and not in the one being walked.
void AppAnalyticsMgr::TrackStoredEvent() {
    for (const PurchaseReport& report : std::exchange(m_HeldPurchases, {})) TrackPurchase(report);
    for (const std::string& name : std::exchange(m_HeldNames, {})) Log_Event(name);
    for (const HeldEvent& held : std::exchange(m_HeldDictionaries, {})) TrackEvent(held.Name, held.Parameters);
    for (const HeldEvent& held : std::exchange(m_HeldParameterLists, {})) Log_Event(held.Name, held.Parameters);
}

void AppAnalyticsMgr::OnPaidEvent(const AdInfo& adInfo) {
    // Payments are not queued: one that comes before the service is ready is neither reported nor
    // added to the remainder.
    if (!isInit) return;
    const std::string platform = Service<AdService>().Name();
    const EventParameters impression = {{"ad_platform", platform},       {"ad_source", adInfo.Network},
                                        {"ad_unit_name", adInfo.UnitId}, {"ad_format", NameOf(adInfo.Format)},
                                        {"value", adInfo.Revenue},       {"currency", Dollars}};
    Log_Event("ad_impression", impression);
    Log_Event("Ad_Impression_Revenue", impression);

    // With a remainder of 0.004, a payment of 0.003 makes 0.007, which is stored and not reported.
    // A further 0.005 makes 0.012, which is reported whole and leaves a remainder of 0.
    const double total = adInfo.Revenue + LastADRevenue;
    if (total < SmallestReportedTotal) return SetLastADRevenue(static_cast<float>(total));
    // Cleared before the reports, since Service throws when no service is installed, and an amount
    // still stored then would be counted again.
    SetLastADRevenue(0);
    Log_Event("Total_Ads_Revenue_001", {{"ad_platform", platform}, {"value", total}, {"currency", Dollars}});
    SocialAnalyticsMgr::Instance().Log_Purchase(static_cast<float>(total), Dollars, {{"ad_platform", platform}});
    Log_Event("Total_Revenue", EventParameters{{"value", total}, {"currency", Dollars}});
}

// Changes the field and the preference together, as Init reads the remainder back from the
// preference.
void AppAnalyticsMgr::SetLastADRevenue(float revenue) {
    LastADRevenue = revenue;
    SystemOf<Preferences>().SetFloat(RevenueKey, revenue);
}

void SocialAnalyticsMgr::Init() {
    SocialAnalyticsService& service = Service<SocialAnalyticsService>();
    // The way taken by a resume after a successful start: the service is activated again but not
    // initialised twice.
    if (service.IsInitialized()) return Activate();
    // The first callback handles the service's answer, good or bad. The second stops game time
    // while the game is hidden and sets the scale back to 1, whatever it was before.
    service.Initialize(
        SDKBundle::GetSocialAppID(), SDKBundle::Settings().socialClientToken,
        [self = Ref(this)] { self->OnInitialized(); }, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

void SocialAnalyticsMgr::OnResume() {
    // Until the first answer a resume does nothing, so no second initialisation starts while one
    // is pending. After a failed answer it tries again.
    if (m_HasAnswered) Init();
}

void SocialAnalyticsMgr::Activate() {
    Service<SocialAnalyticsService>().SetAutomaticLogging(false);
    Service<SocialAnalyticsService>().Activate();
}

void SocialAnalyticsMgr::OnInitialized() {
    // Set on failure too, because OnResume retries only once an answer has come; the held events
    // stay queued for that retry.
    m_HasAnswered = true;
    if (!Service<SocialAnalyticsService>().IsInitialized())
        return QVLog::LogW("SocialAnalytics", "Failed to initialise");
    Activate();
    TrackStoredEvent();
    QVLog::Log("SocialAnalytics", "The service is ready");
}

void SocialAnalyticsMgr::TrackEvent(const std::string& name, const EventParameters& dictionary) {
    SocialAnalyticsService& service = Service<SocialAnalyticsService>();
    // Asks the service itself instead of keeping a flag, so events go straight through as soon as
    // it reports being initialised.
    if (service.IsInitialized()) return service.Event(name, dictionary);
    dictionary.empty() ? m_HeldNames.push_back(name) : m_HeldDictionaries.push_back({name, dictionary});
}

void SocialAnalyticsMgr::Log_Purchase(float amount, const std::string& currency, const EventParameters& parameters) {
    SocialAnalyticsService& service = Service<SocialAnalyticsService>();
    if (service.IsInitialized()) service.Purchase(amount, currency.empty() ? Dollars : currency, parameters);
}

void SocialAnalyticsMgr::TrackStoredEvent() {
    for (const std::string& name : std::exchange(m_HeldNames, {})) TrackEvent(name);
    for (const HeldEvent& held : std::exchange(m_HeldDictionaries, {})) TrackEvent(held.Name, held.Parameters);
}

void AttributionMgr::Init() {
    AttributionService& service = Service<AttributionService>();
    AdsHandler::Instance().OnRevenuePaidEvent.Add({this, &AttributionMgr::OnPaidEvent});
    service.SetGlobalProperty("app version", GAME_VERSION);
    service.Initialize({SDKBundle::GetAttributionKey(), SDKBundle::GetAttributionSecret(), SDKBundle::GetSocialAppID(),
                        SDKBundle::PRICE_MUL});
}

void AttributionMgr::LogEvent(const std::string& name, const EventParameters& args) {
    // The ordered kind keeps the arguments in the order in which they were given; the plain json
    // type would sort them by name.
    nlohmann::ordered_json object;
    for (const auto& argument : args) {
        // Visiting the variant stores each value under its own JSON type, so a number stays a
        // number and is not quoted.
        std::visit([&](const auto& value) { object[argument.first] = value; }, argument.second);
    }
    // Without an installed service the event is dropped, where Service would throw. An object with
    // nothing put in would dump as "null", so empty arguments are handled apart.
    if (AttributionService* service = DeviceOf<AttributionService>())
        service->Event(name, args.empty() ? "" : object.dump());
}

void AttributionMgr::OnPaidEvent(const AdInfo& adInfo) {
    Service<AttributionService>().AdRevenue(Service<AdService>().Name(), Dollars, adInfo);
}

}  // namespace Quorvane
