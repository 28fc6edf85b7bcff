// The courier's visit: to the counter, the wait for its order, and away.
#pragma once

#include "characters/common/CharacterState.h"
#include "characters/common/OrderHerald.h"
#include "characters/takeout/SpecialTakeoutCharacterEntity.h"

namespace game::SpecialTakeoutCharacter {

using Standing = SubscriberBase<SpecialTakeoutCharacterEntity>;
using Walking = GuestWalkState<SpecialTakeoutCharacterEntity>;

// Passes on within its own Entered, so it never waits for a tick.
class InitState : public Standing {
    void Entered() override;
};

class GoTakeOutPlaceState : public Walking {
    void Entered() override;
    void ArrivePos() override;
};

// Whatever way the wait ends, Left hides the order display and turns the touch area off again.
class WaitItemState : public Standing {
    void Entered() override;
    void Tick(float) override;
    void Left() override;
    void ShowCount() const;

    // Announce starts it on entry, and Tick must keep updating it.
    OrderHerald m_Herald;
};

// No state follows: arriving hides the courier through Depart.
class LeaveState : public Walking {
    void Entered() override;
    void ArrivePos() override { Owner().Depart(); }
};

}  // namespace game::SpecialTakeoutCharacter
