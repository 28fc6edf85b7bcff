// Starts the publisher's layer by itself: consent, then permission to track, then analytics and ads. If nobody answers,
// it starts them all the same.
#pragma once

#include "engine/canvas/Label.h"
#include "engine/content/Template.h"
#include "monetization/publisher/Prelude.h"
#include "monetization/publisher/QVLog.h"

namespace Quorvane {

class RUDIDOvuzidBehaviour : public Component {
public:
    Quorvane::QVLogLevel QVLogLevel = QVLogLevel::DEBUG;
    float waitCallBackTime = 60;
    // Shown when the settings ask for the frame rate.
    Template FpsOverlay;

    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void OnConsentOver();
    void OnTrackingOver();
    void TryInitSDK();
    void InitSDK();
    void CountWait();
    void ShowFrameRate();

    bool isWaitCallBack = false;
    float curWaitCallBackTime = 0;
    bool _consentCompleted = false;
    bool _attCompleted = false;
    bool _sdkInitStarted = false;
    bool _isInitialized = false;

    Ref<Label> fpsText;
    float elapsedIntervalTime = 0;
    int intervalFrameCount = 0;
};

}  // namespace Quorvane
