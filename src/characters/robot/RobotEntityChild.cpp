/*
 * Ties the dock to the world's level and its bar to the robots' charge. Showing it makes it the
 * target of its own trigger, adds the moving robot as a child entity and subscribes to the level.
 * The level decides whether the dock is seen, and each update redraws the bar while it is
 * unlocked.
 */
#include "characters/robot/RobotEntityChild.h"

#include "characters/robot/RobotMoveEntityChild.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "progression/robots/ClearBotManager.h"
#include "tarnikhost/ui/UIComponent.h"

namespace game {
namespace {

// An empty bar shows this much, so that there is something to blink.
constexpr float EmptyFill = 0.1f;

}  // namespace

void RobotEntityBind::Describe(Fields& fields) {
    fields.Required("MoveChild", MoveChild);
    fields.Required("electricProgress", electricProgress);
    fields.Optional("FullColor", FullColor);
    fields.Optional("EmptyColor", EmptyColor);
}

void RobotEntityChild::OpenUI() {
    // Contact repeats this call for as long as the player stands there, so the latch lets the form
    // open once until CloseUI releases it.
    if (!std::exchange(isOpen, true)) Lauch::UI->OpenUIForm("UICleanBot");
}

void RobotEntityChild::OnShow(const UserData& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    triggerComponent = Root->GetComponentInChildren<TriggerComponent>(Search::All);
    triggerComponent->SendTarget = this;
    AddChildEntity<RobotMoveEntityChild>(*BindComponent->MoveChild);
    RefreshUnlock();
    Register(*Lauch::World->WorldInfo->LevelInfo->Level, [this](const int&) { RefreshUnlock(); });
}

void RobotEntityChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityChildViewBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (isUnlock) ShowCharge();
}

void RobotEntityChild::Clear() {
    EntityChildViewBindBehaviour::Clear();
    // PlayerTouches passes over a trigger without a target, so a cleared dock is no longer dealt
    // with.
    if (triggerComponent) triggerComponent->SendTarget = nullptr;
}

void RobotEntityChild::RefreshUnlock() {
    isUnlock = Lauch::World->WorldInfo->LevelInfo->CheckTypeIsOpen(LevelUnlockType::CleanBot);
    Root->SetActive(isUnlock);
}

void RobotEntityChild::ShowCharge() const {
    const RobotEntityBind& bind = *BindComponent;
    Image& bar = *bind.electricProgress;
    const auto left = static_cast<float>(ToSeconds(Lauch::World->WorldInfo->ClearBotManager->GetLeftTime()));
    if (left > 0) {
        // With a quarter of AdRobotTime left, the bar is a quarter full and a quarter of the way
        // from EmptyColor to FullColor.
        bar.FillAmount = left / Lauch::App->AdRobotTime;
        bar.Color = Lerp(bind.EmptyColor, bind.FullColor, bar.FillAmount);
    } else {
        bar.FillAmount = EmptyFill;
        // Blinks over two seconds: alpha is 1 at 0 s, 0.5 at 0.5 s, 0 at 1 s, and 1 again at 2 s.
        bar.Color = bind.EmptyColor.WithAlpha(std::abs(1 - std::fmod(Time::Now(), 2.f)));
    }
}

}  // namespace game
