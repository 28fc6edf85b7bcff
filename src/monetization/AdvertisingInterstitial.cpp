/*
 * Asks the ad manager for interstitials, and passes their closing or failure on as game events.
 * Button presses and frame time feed three rules, each with its own switch and limit, and all of
 * them end in PlayAdvertising. When ads may be passed, PlayAdvertising reports a close at once, so
 * that listeners hear the same event without an ad.
 */
#include "monetization/AdvertisingInterstitial.h"

#include "game/common/GameEvents.h"
#include "game/common/binding/ButtonOwner.h"
#include "game/shell/Lauch.h"
#include "monetization/publisher/AdManager.h"
#include "monetization/publisher/AdsHandler.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/Log.h"

namespace game {
namespace {

// The member that keeps the result and the data node share one variable, so a change through
// either is seen by both.
template <class Var>
Var* NewVariable(std::string_view name) {
    Var* variable = Var::Create({});
    AdvertisingNode(name).SetData(variable);
    return variable;
}

}  // namespace

AdvertisingInterstitial::AdvertisingInterstitial()
    : BaseAdvertisingInfo(AdvertisingType::InterstitialAD),
      PressSwitch(NewVariable<VarBoolean>(PressSwitchStr)),
      ShowPressButtonCount(NewVariable<VarInt32>(ShowPressButtonCountStr)),
      NoTouch{NewVariable<VarBoolean>(NoTouchSwitchStr), NewVariable<VarSingle>(CurrentNoTouchTimeStr),
              NewVariable<VarSingle>(ShowNoTouchTmeStr)},
      NoShowADTime{NewVariable<VarBoolean>(NoShowADTimeSwitchStr), NewVariable<VarSingle>(CurrentNoShowADTimeStr),
                   NewVariable<VarSingle>(ShowNoShowADTimeStr)},
      m_PressButtonCount(NewVariable<VarInt32>(PressButtonCountStr)) {
    // The handlers are not removed again, so each tests self before using it. The void() branch
    // only gives both sides of the conditional the same type.
    const Ref<AdvertisingInterstitial> self = this;
    Quorvane::AdsHandler::Instance().OnInterCloseEvent.Add([self] { self ? self->OnInterClose() : void(); });
    Quorvane::AdsHandler::Instance().OnInterFailedToShowEvent.Add(
        [self] { self ? self->OnInterFailedToShow() : void(); });
    ButtonPressed().Add([self] { self ? self->SetPressButtonCount(self->PressButtonCount() + 1) : void(); });
}

void AdvertisingInterstitial::InitAutoShowADInfo(const AutoShowRules& rules) {
    PressSwitch->SetValue(rules.PressSwitch);
    ShowPressButtonCount->SetValue(rules.ShowPressButtonCount);
    NoTouch.Switch->SetValue(rules.NoTouchSwitch);
    NoTouch.ShowTime->SetValue(rules.ShowNoTouchTme);
    NoShowADTime.Switch->SetValue(rules.NoShowADTimeSwitch);
    NoShowADTime.ShowTime->SetValue(rules.ShowNoShowADTime);
}

void AdvertisingInterstitial::SetPressButtonCount(int count) {
    if (!PressSwitch->Value()) return;
    // With a limit of 3, the first two presses store 1 and 2; the third stores 0 and asks for an
    // ad. While the switch is on the limit must be above 0, since 0 >= 0 is due and even
    // ResetCount would ask for an ad.
    const bool isDue = count >= ShowPressButtonCount->Value();
    m_PressButtonCount->SetValue(isDue ? 0 : count);
    if (isDue) PlayAdvertising();
}

void AdvertisingInterstitial::PlayAdvertising() {
    CanPassAdvertising() ? OnInterClose() : Quorvane::AdManager::Instance().ShowInterstitialAD();
}

void AdvertisingInterstitial::ResetCount() {
    SetPressButtonCount(0);
    NoTouch.CurrentTime->SetValue(0);
    NoShowADTime.CurrentTime->SetValue(0);
}

void AdvertisingInterstitial::OnUpdate(float elapseSeconds, float) {
    for (const TimeRule* rule : {&NoTouch, &NoShowADTime}) {
        if (!rule->Switch->Value()) continue;
        const float counted = rule->CurrentTime->Value();
        // The time is compared before this frame is added: with a limit of 1 and frames of 0.5,
        // two frames count and the third asks. From then on the time stands still until ResetCount
        // sets it to 0.
        counted >= rule->ShowTime->Value() ? PlayAdvertising() : rule->CurrentTime->SetValue(counted + elapseSeconds);
    }
}

void AdvertisingInterstitial::OnInterClose() {
    Log::Info("OnInterClose AdvertisingInterstitial");
    Lauch::Event->Fire(this, ShowInterstitialADClose::Create());
}

void AdvertisingInterstitial::OnInterFailedToShow() {
    Lauch::Event->Fire(this, ShowInterstitialADFailedToShow::Create());
}

}  // namespace game
