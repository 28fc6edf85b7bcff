/*
 * Holds the settings and the signal raised before analytics start, and passes each event on to the
 * manager that sends it. Settings and signal live in one shared Bundle, so whichever is asked for
 * first also loads the settings document. The event functions keep nothing themselves.
 */
#include "monetization/publisher/SDKBundle.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "monetization/publisher/QVLog.h"
#include "monetization/publisher/ServiceManagers.h"

namespace Quorvane {
namespace {

struct Bundle {
    Bundle() { ReadValue(Settings, Engine::Current().Content().Document("SDKBundle/Settings"), {}); }

    SDKBundleSettings Settings;
    Signal<> BeforeInitialize;
};

}  // namespace

// The reference is to the shared settings, so a change made through it shows in every later read.
SDKBundleSettings& SDKBundle::Settings() {
    return RunState<Bundle>().Settings;
}

void SDKBundle::SetBuildNumber(const std::string& build) {
    if (!Settings().enableAutoBuildNumber) Service<AnalyticsService>().SetBuild(build);
}

Signal<>& SDKBundle::BeforeInitialize() {
    return RunState<Bundle>().BeforeInitialize;
}

void SDKBundle::TrackCustomEvent(std::string_view eventName, const EventArguments& args) {
    if (args.size() > MostArguments) {
        // Just a report: the event still goes out below with all its arguments.
        QVLog::LogE("Event Error", Format("More than  {0} events count, please use other methods!", MostArguments));
    }
    AnalyticsManager::TrackCustomEvent(eventName, args);
}

void SDKBundle::TrackCustomEvent(std::string_view eventName, const EventParameters& dictionary) {
    AnalyticsManager::TrackCustomEvent(eventName, dictionary);
}

void SDKBundle::GameLevelEvent(int a, int b) {
    // With the name alone, the overload with default arguments is chosen, and the name is sent as
    // it stands: 2 and 5 give "level:2:5".
    TrackCustomEvent(Format("level:{0}:{1}", a, b));
}

void SDKBundle::GameProductionEvent(int a, int b) {
    TrackCustomEvent(Format("production:{0}:{1}", a, b));
}

void SDKBundle::TrackAppEvent(const std::string& name) {
    AppAnalyticsMgr::Instance().Log_Event(name);
}

void SDKBundle::TrackAttributionEvent(const std::string& name, const EventParameters& args) {
    AttributionMgr::Instance().LogEvent(name, args);
}

void SDKBundle::TrackSocialEvent(const std::string& name, const EventParameters& parameters) {
    SocialAnalyticsMgr::Instance().TrackEvent(name, parameters);
}

void SDKBundle::TrackSocialPurchase(float amount, const std::string& currency) {
    SocialAnalyticsMgr::Instance().Log_Purchase(amount, currency);
}

// The social service is not told here; TrackSocialPurchase does that separately.
void SDKBundle::TrackPurchase(const PurchaseReport& report) {
    Service<AnalyticsService>().Purchase(report);
    AppAnalyticsMgr::Instance().TrackPurchase(report);
    AttributionMgr::Instance().InAppPurchase(report);
}

}  // namespace Quorvane
