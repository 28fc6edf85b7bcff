/*
 * Shows how much running time the robots have left and sells a recharge for an ad or for diamonds.
 * While the form is open, each update redraws the charge from the robots' manager. Once a recharge
 * is paid, isCloseing hands the display over to an animation, which fills the bar and then closes
 * the form.
 */
#include "ui/robot/UICleanBot.h"

#include "engine/animation/Tween.h"
#include "game/shell/Lauch.h"
#include "progression/robots/ClearBotManager.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "ui/rewards/Offers.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr Color EmptyColor{1, 0, 0};
constexpr Color FullColor{0, 0.88235295f, 0.20392157f};
constexpr float PauseSeconds = 0.5f;
constexpr float FillSeconds = 1;

float SecondsLeft(const ClearBotManager& robots) {
    return static_cast<float>(ToSeconds(robots.GetLeftTime()));
}

}  // namespace

void UICleanBotBind::Describe(Fields& fields) {
    fields.Required("lb_time", lb_time);
    fields.Required("ProgressSlideBG", ProgressSlideBG);
    fields.Required("lb_progress", lb_progress);
    fields.Required("lb_adAddTime", lb_adAddTime);
    fields.Required("CurrencyButtonView", CurrencyButtonView);
    fields.Required("ProgressSlide", ProgressSlide);
}

void UICleanBot::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    ShowDiamondPrice(BindComponent->CurrencyButtonView->Node());
    isCloseing = false;
    RefreshTime();
    // Dividing by 60.0 keeps fractions, so 90 seconds read as 1.5 minutes.
    BindComponent->lb_adAddTime->SetText(
        Format("{0}\n+{1}m", Lauch::Localization->GetString("ChargeTime"), Lauch::App->AdRobotTime / 60.0));
}

void UICleanBot::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    // During the animation the real time would overwrite the animated one in each frame.
    if (!isCloseing) RefreshTime();
}

ButtonRoutes UICleanBot::Buttons() {
    const auto watchAd = [this] {
        if (!isCloseing) WatchAd("UICleanBot", Recharge());
    };
    const auto pay = [this] {
        // The flag is tested first, so a press during the animation costs no diamonds. The second
        // pair of brackets runs the grant at once, where the ad route keeps it for later.
        if (!isCloseing && PayDiamonds()) Recharge()();
    };
    return {{"ADButton", watchAd}, {"CurrencyButtonView", pay}};
}

std::function<void()> UICleanBot::Recharge() {
    // The robots are captured apart from the form, so the recharge is still granted if this
    // opening has ended by the time the ad does. Only the animation needs the form.
    return [form = Ref(this), opening = ThisOpening(), robots = Lauch::World->WorldInfo->ClearBotManager] {
        // The time left is read before AddOnceTime raises it, so that the bar starts from the old
        // charge.
        if (opening) form->PlayRecharge(SecondsLeft(*robots));
        robots->AddOnceTime();
    };
}

void UICleanBot::PlayRecharge(float fromSeconds) {
    isCloseing = true;
    Tween::Float(*this, fromSeconds, Lauch::App->AdRobotTime, FillSeconds, {this, &UICleanBot::ShowCharge})
        .Delayed(PauseSeconds)
        .OnComplete({this, &UICleanBot::CloseForm});
}

void UICleanBot::RefreshTime() {
    ShowCharge(SecondsLeft(*Lauch::World->WorldInfo->ClearBotManager));
}

// A full charge is AdRobotTime. If that is 500, then 125 seconds give 2m05s, 25% and a colour a
// quarter of the way from red to green.
void UICleanBot::ShowCharge(float seconds) {
    const UICleanBotBind& bind = *BindComponent;
    const int whole = static_cast<int>(seconds);
    const float ratio = seconds / Lauch::App->AdRobotTime;
    bind.lb_time->SetText(Format("{0}m{1:D2}s", whole / 60 % 60, whole % 60));
    bind.ProgressSlideBG->SetValue(ratio);
    bind.lb_progress->SetText(Format("{0}%", std::floor(ratio * 100)));
    bind.ProgressSlide->Color = Lerp(EmptyColor, FullColor, ratio);
}

}  // namespace game
