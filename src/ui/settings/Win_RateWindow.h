// Asks the player to rate the game.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"

namespace game {

struct Win_RateWindowBind : UIBindSceneBehaviour {};

class Win_RateWindow : public UIFormLogicBindBehaviour<Win_RateWindowBind> {
    ButtonRoutes Buttons() override;
    void Rate();
};

}  // namespace game
