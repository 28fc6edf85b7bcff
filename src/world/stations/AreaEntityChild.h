// A zone of the restaurant that is bought as a whole. Until it is for sale, a sign names the level that it takes.
#pragma once

#include "world/model/StationInfos.h"
#include "world/views/BaseModuleChild.h"

namespace game {

class AreaEntityChild : public BaseUnlockModuleChild<AreaBind, AreaInfo> {
public:
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void OnValueChange_UnlockInfo() override;
    void ShowLevelTip();
    void CallAgent();

    Ref<GameEventInfo> observeGameEventInfo;
};

}  // namespace game
