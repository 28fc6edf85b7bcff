/*
 * Asks the player for consent and, where the device offers it, for permission to track. Both flows
 * may end at once or many frames later, and each ends in a Finish that stores the result before it
 * raises the event, so listeners can read the outcome straight away. A consent flow that fails
 * still raises its event, with consent left false.
 */
#include "monetization/publisher/Consent.h"

#include "base/Clock.h"
#include "engine/scene/Time.h"
#include "engine/services/Dialogs.h"
#include "monetization/publisher/QVLog.h"
#include "monetization/publisher/SDKBundle.h"

namespace Quorvane {
namespace {

constexpr char ConsentTag[] = "ConsentMgr";
constexpr char TrackingTag[] = "ATT_Tracking";
constexpr int MostTrackingAttempts = 3;

bool IsSettled(ConsentStatus status) {
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

// Development mode skips the wait for the start date. Before that date Init finishes without
// asking, and as the status is not settled then, HasConsent stays false.
bool HasConsentTimeCome() {
    return SDKBundle::IsEnableDevMode() || Clock::UtcNow() >= TicksOf(2024, 1, 14);
}

}  // namespace

void ConsentMgr::Init() {
    const SDKBundleSettings& settings = SDKBundle::Settings();
    ConsentService& service = Service<ConsentService>();
    if (settings.enableDevMode) service.Reset();
    service.InitializeMobileAds(settings.OfThisPlatform().mobileAdsAppID);
    if (IsSettled(service.Status())) return Finish();
    if (!HasConsentTimeCome()) {
        QVLog::Log(ConsentTag, "Not Time Show Ads gathering consent.");
        return Finish();
    }
    service.RequestUpdate(
        settings.enableDevMode ? ConsentService::Request{true, settings.testDeviceIDs} : ConsentService::Request{},
        [self = Ref(this)](const std::string& error) { self->OnUpdated(error); });
}

void ConsentMgr::OnUpdated(const std::string& error) {
    ConsentService& service = Service<ConsentService>();
    // The form is shown just when the update succeeded and the status is Required; otherwise the
    // flow ends here, with an empty error if there was none.
    if (!error.empty() || service.Status() != ConsentStatus::Required) return Finish(error);
    service.ShowForm([self = Ref(this)](const std::string& formError) { self->Finish(formError); });
}

void ConsentMgr::Finish(const std::string& error) {
    // A warning: the game starts all the same.
    if (!error.empty()) QVLog::LogW(ConsentTag, "Failed to gather consent with error: " + error);
    m_HasConsent = error.empty() && IsSettled(Service<ConsentService>().Status());
    ConsentCallBackEvent();
}

bool Tracking::IsNeeded() {
    return DeviceOf<TrackingPermission>();
}

void Tracking::TryRequestTrackingSafe() {
    // A second call during a request starts no second routine and raises no event of its own; its
    // caller is served by the Finish of the first.
    if (_currentATTState == ATTState::Requesting)
        return QVLog::LogW(TrackingTag, "[ATT_Tracking] ATT请求正在进行中，忽略重复请求");
    if (!IsNeeded()) {
        QVLog::Log(TrackingTag, "[ATT_Tracking] 非iOS平台，跳过ATT请求");
        return Finish(ATTState::Completed);
    }
    _currentATTState = ATTState::Requesting;
    m_Pending = QVCoDelegator::Instance().StartRoutine(Request());
}

Routine Tracking::Request() {
    for (int attempt = 1;; ++attempt) {
        // Every attempt has its own outcome, shared with the callback. A late answer thus writes
        // to the attempt it belongs to and cannot change the next one, and the value outlives the
        // routine if that is stopped. Timeout stands for "no answer yet".
        const auto outcome = std::make_shared<ATTState>(ATTState::Timeout);
        Service<TrackingPermission>().Request(
            [outcome](bool answered) { *outcome = answered ? ATTState::Completed : ATTState::Failed; });
        const float deadline = Time::UnscaledNow() + ATT_TIMEOUT;
        while (*outcome == ATTState::Timeout && Time::UnscaledNow() < deadline) co_await NextFrame{};
        // Failed and Timeout are both tried again, up to three attempts. With no answer at all
        // that takes about 3 * 30 + 2 * 2 = 94 seconds.
        if (*outcome == ATTState::Completed || attempt == MostTrackingAttempts) {
            Finish(*outcome);
            co_return;
        }
        co_await UnscaledSeconds{RETRY_DELAY};
        QVLog::Log(TrackingTag, "[ATT_Tracking] 开始重试ATT请求");
    }
}

void Tracking::ForceCompleteATT() {
    // The routine is stopped first, so that it cannot call Finish a second time later.
    ResetATTState();
    Finish(ATTState::Completed);
}

void Tracking::ResetATTState() {
    QVCoDelegator::Instance().StopRoutine(m_Pending);
    _currentATTState = ATTState::NotInitialized;
}

void Tracking::Finish(ATTState state) {
    _currentATTState = state;
    callBackEvent();
}

}  // namespace Quorvane
