/*
 * Leads the courier from its first state to the waiting place, through the wait and out again. The
 * touch area is on only during the wait: InitState turns it off, WaitItemState turns it on when
 * entered and off when left. The label with the count follows a subscription, while the countdown
 * and the end of the order are polled on each tick.
 */
#include "characters/takeout/TakeoutStates.h"

#include "engine/animation/Tween.h"
#include "game/common/RandomPointComponent.h"
#include "world/WorldEntity.h"

namespace game::SpecialTakeoutCharacter {

void InitState::Entered() {
    Owner().BindComponent->GetItemTouch->Node().SetActive(false);
    ChangeTo<GoTakeOutPlaceState>();
}

void GoTakeOutPlaceState::Entered() {
    endTransform = TransformStruct(*ShownWorld().BindComponent->WaiteGetSpecialPlace);
}

void GoTakeOutPlaceState::ArrivePos() {
    ChangeTo<WaitItemState>();
}

void WaitItemState::Entered() {
    SpecialTakeoutCharacterEntity& courier = Owner();
    courier.BindComponent->GetItemTouch->Node().SetActive(true);
    Tween::Rotate(courier.Node(), ShownWorld().BindComponent->WaiteGetSpecialPlace->EulerAngles(),
                  ConstClassValue::TurnRoundTime);
    m_Herald.Announce(courier.Node(), courier.Data->IsFirstShow, "SpecialOrder_TakeOut");
    // Called once directly, so the label is right before the first item changes the count.
    ShowCount();
    Register(*courier.Data->SpecialOrderData->SpecialOrderInfo->CurrentCount, [this](const int&) { ShowCount(); });
}

void WaitItemState::Tick(float) {
    m_Herald.Update();
    SpecialOrderData& order = *Owner().Data->SpecialOrderData;
    Owner().BindComponent->SpecialOrderUI->ShowCountdown(order);
    // Comes last in the tick, as nothing here should touch the wait once the state has changed.
    if (order.State->Value() == GameEventProgress::Finish) ChangeTo<LeaveState>();
}

void WaitItemState::Left() {
    Owner().BindComponent->SpecialOrderUI->Node().SetActive(false);
    Owner().BindComponent->GetItemTouch->Node().SetActive(false);
}

void WaitItemState::ShowCount() const {
    Owner().BindComponent->SpecialOrderUI->ShowCount(*Owner().Data->SpecialOrderData);
}

void LeaveState::Entered() {
    endTransform = TransformStruct(ShownWorld().BindComponent->CustomerLeave->RandomNode());
}

}  // namespace game::SpecialTakeoutCharacter
