// Switches the restaurant's camera off while a form that shows a room of its own is open, such as the hiring form or
// the wardrobe. One may open over the other: the camera comes back when the last of them closes, and only if one of
// them found it on.
#pragma once

#include "game/Prelude.h"
#include "tarnikhost/ui/UIFormLogic.h"

namespace game {

class MainCameraHold {
public:
    // Until this opening of the form ends.
    static void For(UIFormLogic& form);
};

}  // namespace game
