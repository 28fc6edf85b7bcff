// Asks for interstitials unless ads were removed. Three rules could do so by themselves; the game leaves them off.
#pragma once

#include "monetization/BaseAdvertisingInfo.h"
#include "tarnikhost/datanode/TypedVariables.h"

namespace game {

struct AutoShowRules {
    bool PressSwitch = false;
    int ShowPressButtonCount = 0;
    bool NoTouchSwitch = false;
    float ShowNoTouchTme = 0;
    bool NoShowADTimeSwitch = false;
    float ShowNoShowADTime = 0;
};

class AdvertisingInterstitial : public BaseAdvertisingInfo {
public:
    // Asks for an ad in every frame once that much time was counted.
    struct TimeRule {
        Ref<VarBoolean> Switch;
        Ref<VarSingle> CurrentTime;
        Ref<VarSingle> ShowTime;
    };

    // The names of the rules' nodes, each formatted into DataAdvertising::AdverstisingStr.
    static constexpr char PressSwitchStr[] = "PressSwitchStr";
    static constexpr char PressButtonCountStr[] = "PressButtonCount";
    static constexpr char ShowPressButtonCountStr[] = "ShowPressButtonCount";
    static constexpr char NoTouchSwitchStr[] = "NoTouchSwitch";
    static constexpr char CurrentNoTouchTimeStr[] = "CurrentNoTouchTime";
    static constexpr char ShowNoTouchTmeStr[] = "ShowNoTouchTme";
    static constexpr char NoShowADTimeSwitchStr[] = "NoShowADTimeSwitch";
    static constexpr char CurrentNoShowADTimeStr[] = "CurrentNoShowADTime";
    static constexpr char ShowNoShowADTimeStr[] = "ShowNoShowADTime";

    AdvertisingInterstitial();

    Ref<VarBoolean> PressSwitch;
    Ref<VarInt32> ShowPressButtonCount;
    TimeRule NoTouch;
    TimeRule NoShowADTime;

    // Every bound button adds one. It stays 0 while the rule is off.
    int PressButtonCount() const { return m_PressButtonCount->Value(); }
    void SetPressButtonCount(int count);

    void InitAutoShowADInfo(const AutoShowRules& rules);
    void PlayAdvertising();
    void ResetCount();

    bool AdvertisingIsReady() const override { return true; }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnInterClose();
    void OnInterFailedToShow();

private:
    Ref<VarInt32> m_PressButtonCount;
};

}  // namespace game
