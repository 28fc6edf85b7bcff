/*
 * Drives the start of the publisher's layer as a chain of callbacks. OnWake starts the consent
 * flow, whose end leads to the tracking request, whose end leads to TryInitSDK; InitSDK then
 * starts the analytics managers and the ads. Meanwhile OnFrame counts the wait and forces the
 * start when it grows too long. Flags keep these two paths from starting the layer twice.
 */
#include "monetization/publisher/RUDIDOvuzidBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "monetization/publisher/AdManager.h"
#include "monetization/publisher/Consent.h"
#include "monetization/publisher/QVSDKTime.h"
#include "monetization/publisher/SDKBundle.h"
#include "monetization/publisher/ServiceManagers.h"

namespace Quorvane {
namespace {

constexpr char Tag[] = "RUDIDOvuzid";
constexpr float QuietWait = 30;
constexpr float ProgressInterval = 10;
constexpr float updateInterval = 0.5f;

}  // namespace

void RUDIDOvuzidBehaviour::Describe(Fields& fields) {
    fields.Optional("QVLogLevel", QVLogLevel);
    fields.Optional("waitCallBackTime", waitCallBackTime);
    fields.Optional("FpsOverlay", FpsOverlay);
}

void RUDIDOvuzidBehaviour::OnWake() {
    // A scene is itself an object, so its top level has that one parent.
    if (Node().Parent() && Node().Parent()->Parent())
        throw Error("RUDIDOvuzidBehaviour must be at the root of the scene.");
    if (SDKBundle::Settings().enableFPS) fpsText = Instantiate(*FpsOverlay, &Node()).GetComponentInChildren<Label>();
    SceneObject::Create("CoDelegator").AddComponent<QVCoDelegator>();
    QVSDKTime::Instance();
    QVLog::SetLevel(QVLogLevel);
    QVLog::EnableLogs();
    QVLog::Log(Tag, "基础组件初始化完成");

    // The flag and the listener must both be in place before Init, which can raise the event
    // before it returns. Set afterwards, the flag would undo the reset in InitSDK and the wait
    // would go on after the start.
    isWaitCallBack = true;
    QVLog::Log(Tag, "Gathering consent");
    ConsentMgr::Instance().ConsentCallBackEvent.Add({this, &RUDIDOvuzidBehaviour::OnConsentOver});
    ConsentMgr::Instance().Init();
}

void RUDIDOvuzidBehaviour::OnStart() {
    // Listeners run before the analytics service starts, so they can still pass a build number to
    // SetBuildNumber, which takes effect under the same condition.
    if (!SDKBundle::Settings().enableAutoBuildNumber) SDKBundle::BeforeInitialize()();
    const PlatformSettings& keys = SDKBundle::Settings().OfThisPlatform();
    Service<AnalyticsService>().Start(keys.analyticsGameKey, keys.analyticsSecretKey);
}

void RUDIDOvuzidBehaviour::OnDestroy() {
    ConsentMgr::Instance().ConsentCallBackEvent.Remove({this, &RUDIDOvuzidBehaviour::OnConsentOver});
    Tracking::Instance().callBackEvent.Remove({this, &RUDIDOvuzidBehaviour::OnTrackingOver});
}

void RUDIDOvuzidBehaviour::OnConsentOver() {
    try {
        QVLog::Log(Tag, "The consent flow is over");
        _consentCompleted = true;
        // The tracking step gets a full waiting time of its own.
        curWaitCallBackTime = 0;
        ConsentMgr::Instance().ConsentCallBackEvent.Remove({this, &RUDIDOvuzidBehaviour::OnConsentOver});
        if (Tracking::IsNeeded()) {
            Tracking::Instance().callBackEvent.Add({this, &RUDIDOvuzidBehaviour::OnTrackingOver});
            return Tracking::Instance().TryRequestTrackingSafe();
        }
        QVLog::Log(Tag, "无需ATT请求，直接初始化SDK");
        OnTrackingOver();
    } catch (const std::exception& fault) {
        QVLog::LogE(Tag, std::string("GDPR回调处理异常: ") + fault.what());
        // If the fault came before the tracking step was over, this call just logs that it waits,
        // and the timeout in CountWait starts the layer later.
        TryInitSDK();
    }
}

void RUDIDOvuzidBehaviour::OnTrackingOver() {
    _attCompleted = true;
    Tracking::Instance().callBackEvent.Remove({this, &RUDIDOvuzidBehaviour::OnTrackingOver});
    TryInitSDK();
}

void RUDIDOvuzidBehaviour::TryInitSDK() {
    if (_isInitialized) return QVLog::Log(Tag, "SDK已经初始化过，跳过重复初始化");
    if (_sdkInitStarted) return QVLog::Log(Tag, "SDK初始化已经开始，跳过重复调用");
    if (!_consentCompleted) return QVLog::Log(Tag, "Initialisation waits for consent");
    if (!_attCompleted) return QVLog::Log(Tag, "ATT流程未完成，延迟SDK初始化");
    QVLog::Log(Tag, "所有前置条件满足，开始初始化SDK");
    InitSDK();
}

void RUDIDOvuzidBehaviour::InitSDK() {
    // CountWait comes here without the checks of TryInitSDK, so the flag is tested and set again
    // in one step.
    if (std::exchange(_sdkInitStarted, true)) return QVLog::Log(Tag, "SDK已初始化，避免重复初始化");
    isWaitCallBack = false;
    AnalyticsManager::Initialize();
    AdManager::Instance().Init(ConsentMgr::Instance().HasConsent());
    _isInitialized = true;
}

void RUDIDOvuzidBehaviour::OnFrame() {
    if (isWaitCallBack) CountWait();
    if (fpsText) ShowFrameRate();
}

void RUDIDOvuzidBehaviour::CountWait() {
    // The next multiple of ten seconds: at 32.4 this is (3 + 1) * 10 = 40. Reports up to 30 are
    // kept quiet, so with the default limit of 60 the log shows 40, 50 and 60.
    const float nextReport = (std::floor(curWaitCallBackTime / ProgressInterval) + 1) * ProgressInterval;
    curWaitCallBackTime += Time::Delta();
    if (nextReport > QuietWait && curWaitCallBackTime >= nextReport)
        QVLog::Log(Tag, Format("Waiting for {0} s", nextReport));
    if (curWaitCallBackTime < waitCallBackTime) return;

    QVLog::LogW(Tag, Format("等待回调超时({0}秒)，执行强制初始化", waitCallBackTime));
    // Once consent is over, this raises the tracking event, and OnTrackingOver starts the layer
    // within the call. The InitSDK at the end then finds its flag set and just logs.
    if (Tracking::Instance().State() == ATTState::Requesting) Tracking::Instance().ForceCompleteATT();
    isWaitCallBack = false;
    // These flags say that the steps are over, not that the player agreed: the ads still receive
    // what ConsentMgr found, which is false if nobody answered.
    _consentCompleted = _attCompleted = true;
    QVLog::LogW(Tag, "超时强制初始化SDK");
    InitSDK();
}

void RUDIDOvuzidBehaviour::ShowFrameRate() {
    ++intervalFrameCount;
    if ((elapsedIntervalTime += Time::UnscaledDelta()) < updateInterval) return;
    // The count is at least 1 here, so the division holds. For 30 frames in 0.5 seconds it gives
    // 0.0167, shown as 60.00 FPS and 16.67 ms. Both counters restart at zero.
    const float frameSeconds =
        std::exchange(elapsedIntervalTime, 0) / static_cast<float>(std::exchange(intervalFrameCount, 0));
    fpsText->Text = Format("FPS: {0:F2} ({1:F2} ms)", 1 / frameSeconds, 1000 * frameSeconds);
}

void RUDIDOvuzidBehaviour::OnPause(bool paused) {
    if (paused) return;
    QVLog::Log(Tag, "应用恢复前台，触发Analytics恢复事件");
    SocialAnalyticsMgr::Instance().OnResume();
}

}  // namespace Quorvane
