/*
 * Answers for outside services without reaching them. Consent, readiness and the social start
 * reply later through StandIn, and pick their result from Answers when the reply runs, so a test
 * can still change it after the request. Events, purchases and the rating dialog become a log line
 * during the call, put together by Report. InstallIn hands the whole set to the engine.
 */
#include "platform/services/LocalServices.h"

#include "base/Console.h"
#include "base/Format.h"
#include "engine/scene/Engine.h"

namespace platform {
namespace {

// Takes the line by value because it appends the parameters to it, each as a space and name=value;
// without parameters the line stays as it came.
void Report(std::string_view service, std::string line, const EventParameters& parameters = {}) {
    for (const auto& [key, value] : parameters) line += Format(" {0}={1}", key, TextOf(value));
    Console::Info(Format("[{0}] {1}", service, line));
}

std::string LineOf(const PurchaseReport& report) {
    return Format("purchase {0} {1} {2}", report.ProductId, report.Amount, report.Currency);
}

}  // namespace

// On Fail the old status stays and done gets the reason; otherwise done gets an empty text. To
// reach Obtained by way of Required, a test replies with Refuse here and with Succeed in ShowForm.
void LocalConsent::RequestUpdate(const Request&, Done done) {
    Reply([this, done = std::move(done)] {
        if (Answers == Answer::Fail) return done("the service can not be reached");
        m_Status = Answers == Answer::Refuse ? ConsentStatus::Required : ConsentStatus::NotRequired;
        done("");
    });
}

// Gives done no error whatever the answer: Succeed leads to Obtained, Refuse and Fail both to
// Refused. The status is set first, so that done can already read it.
void LocalConsent::ShowForm(Done done) {
    Reply([this, done = std::move(done)] {
        m_Status = Answers == Answer::Succeed ? ConsentStatus::Obtained : ConsentStatus::Refused;
        done("");
    });
}

void LoggedAnalytics::SetBuild(const std::string& build) {
    Report("analytics", "build " + build);
}

void LoggedAnalytics::Event(const std::string& name) {
    Report("analytics", name);
}

void LoggedAnalytics::Progress(Progression status, const std::string& level) {
    // Indexed by the value of Progression, so the words have to keep the order of its members,
    // counted from 0.
    constexpr const char* Words[] = {"start", "complete", "fail"};
    Report("analytics", Format("progression {0} {1}", Words[static_cast<int>(status)], level));
}

void LoggedAnalytics::AdShown(AdFormat format, const std::string& mediation, const std::string& placement) {
    Report("analytics", Format("impression {0} {1} {2}", format, mediation, placement));
}

void LoggedAnalytics::Purchase(const PurchaseReport& report) {
    Report("analytics", LineOf(report));
}

void LoggedAppAnalytics::CheckReadiness(std::function<void(const std::string& status)> done) {
    Reply([this, done = std::move(done)] { done(Answers == Answer::Succeed ? "" : "unavailable"); });
}

void LoggedAppAnalytics::Event(const std::string& name, const EventParameters& parameters) {
    Report("app analytics", name, parameters);
}

void LoggedAppAnalytics::Purchase(const PurchaseReport& report) {
    Report("app analytics", LineOf(report));
}

void LoggedSocialAnalytics::Initialize(const std::string&, const std::string&, std::function<void()> done,
                                       std::function<void(bool)>) {
    // done is called whether or not the start succeeded, so the caller learns the outcome from
    // IsInitialized, which is set before the call.
    Reply([this, done = std::move(done)] {
        m_IsInitialized = Answers == Answer::Succeed;
        done();
    });
}

void LoggedSocialAnalytics::Activate() {
    Report("social analytics", "activated");
}

void LoggedSocialAnalytics::Event(const std::string& name, const EventParameters& parameters) {
    Report("social analytics", name, parameters);
}

void LoggedSocialAnalytics::Purchase(float amount, const std::string& currency, const EventParameters& parameters) {
    Report("social analytics", Format("purchase {0} {1}", amount, currency), parameters);
}

void LoggedAttribution::SetGlobalProperty(const std::string& name, const std::string& value) {
    Report("attribution", "property", {{name, value}});
}

void LoggedAttribution::Event(const std::string& name, const std::string& arguments) {
    // Without arguments the line is the name alone, with no space after it.
    Report("attribution", arguments.empty() ? name : name + ' ' + arguments);
}

void LoggedAttribution::AdRevenue(const std::string& mediation, const std::string& currency, const AdInfo& ad) {
    Report("attribution", Format("ad revenue {0} {1} {2}", mediation, ad.Revenue, currency),
           {{"unit", ad.UnitId}, {"network", ad.Network}, {"placement", ad.Placement}});
}

void LoggedAttribution::Purchase(const PurchaseReport& report) {
    Report("attribution", LineOf(report));
}

void LoggedRating::Show() {
    Report("rating", "The rating dialog would open now.");
}

void LoggedRating::OpenStorePage() {
    Report("rating", "The game's store page would open now.");
}

void LocalServices::InstallIn(Engine& engine) {
    // Each member is registered under the interface it implements and not under its own type, so
    // LocalAds goes in as AdService. A service added to the struct needs its own line here.
    engine.Install<AdService>(Ads);
    engine.Install<PurchaseService>(Store);
    engine.Install<ConsentService>(Consent);
    engine.Install<AnalyticsService>(Analytics);
    engine.Install<AppAnalyticsService>(AppAnalytics);
    engine.Install<SocialAnalyticsService>(SocialAnalytics);
    engine.Install<AttributionService>(Attribution);
    engine.Install<RatingDialog>(Rating);
}

}  // namespace platform
