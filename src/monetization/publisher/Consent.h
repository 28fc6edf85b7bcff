// What is asked of the player before ads and analytics start: consent, and on some platforms permission to track.
#pragma once

#include "base/Signal.h"
#include "monetization/publisher/Singleton.h"

namespace Quorvane {

class ConsentMgr : public Singleton<ConsentMgr> {
public:
    // Raised when the flow is over, whatever its outcome.
    Signal<> ConsentCallBackEvent;

    void Init();
    // Whether the flow found consent given, or not required.
    bool HasConsent() const { return m_HasConsent; }

private:
    void OnUpdated(const std::string& error);
    void Finish(const std::string& error = "");

    bool m_HasConsent = false;
};

// Runs the routines of those in the publisher's layer who are no components.
class QVCoDelegator : public SingletonBehaviour<QVCoDelegator> {};

enum class ATTState { NotInitialized, Requesting, Completed, Failed, Timeout };

class Tracking : public Singleton<Tracking> {
public:
    static constexpr float ATT_TIMEOUT = 30;
    static constexpr float RETRY_DELAY = 2;

    Signal<> callBackEvent;

    static bool IsNeeded();
    ATTState State() const { return _currentATTState; }
    void TryRequestTrackingSafe();
    void ForceCompleteATT();
    void ResetATTState();

private:
    Routine Request();
    void Finish(ATTState state);

    ATTState _currentATTState = ATTState::NotInitialized;
    RoutineId m_Pending{};
};

}  // namespace Quorvane
