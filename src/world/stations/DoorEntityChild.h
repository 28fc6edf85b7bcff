// The entrance, which opens the restaurant with confetti.
#pragma once

#include "world/model/StationInfos.h"
#include "world/views/BaseModuleChild.h"

namespace game {

class DoorEntityChild : public BaseUnlockModuleChild<DoorBind, DoorInfo> {
private:
    void OnValueChange_UnlockInfo() override;
    void ShowEffects();
};

}  // namespace game
