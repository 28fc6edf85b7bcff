/*
 * Turns game events into calls on the analytics service. Level starts and finishes go out as
 * progressions, while custom events pass through Send, which logs the name first and then forwards
 * it if the device has the service. Initialize brings up three further managers one after another.
 */
#include "monetization/publisher/AnalyticsManager.h"

#include "monetization/publisher/QVLog.h"
#include "monetization/publisher/ServiceManagers.h"

namespace Quorvane {
namespace {

constexpr char StartUpTag[] = "RUDIDOvuzid";

// The game goes on without analytics, where a platform has none.
void Send(const std::string& name) {
    QVLog::Log("QuorvaneAnalytics", name);
    if (AnalyticsService* service = DeviceOf<AnalyticsService>()) service->Event(name);
}

}  // namespace

void AnalyticsManager::Initialize() {
    AppAnalyticsMgr::Instance().Init();
    QVLog::Log(StartUpTag, "App analytics started");
    SocialAnalyticsMgr::Instance().Init();
    QVLog::Log(StartUpTag, "Social analytics started");
    AttributionMgr::Instance().Init();
    QVLog::Log(StartUpTag, "Attribution started");
}

void AnalyticsManager::TrackGameStarted(int level) {
    Service<AnalyticsService>().Progress(Progression::Start, ToText(level));
}

void AnalyticsManager::TrackGameFinished(bool win, int level) {
    Service<AnalyticsService>().Progress(win ? Progression::Complete : Progression::Fail, ToText(level));
}

void AnalyticsManager::TrackCustomEvent(std::string_view eventName, const EventParameters& dictionary) {
    // Without entries the bare name still goes out once, and the loop below adds nothing.
    if (dictionary.empty()) Send(std::string(eventName));
    for (const auto& [key, value] : dictionary) Send(Format("{0}:{1}:{2}", eventName, key, TextOf(value)));
}

void AnalyticsManager::TrackCustomEvent(std::string_view eventName, const EventArguments& args) {
    std::string name(eventName);
    // Each present argument adds a colon and its text: "minutes" with 5 becomes "minutes:5". A
    // missing one adds no colon either, so later parts move up.
    for (const std::optional<EventValue>& item : args) name += item ? ':' + TextOf(*item) : "";
    Send(name);
}

}  // namespace Quorvane
