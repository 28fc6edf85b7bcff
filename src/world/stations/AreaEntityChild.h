// A zone of the restaurant that is bought as a whole. Until it is for sale, a sign names the level that it takes, and
// once that level is reached, says that it opens soon.
#pragma once

#include <vector>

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
    // The sign's padlock and level, and what it says in their place once that level is reached.
    std::vector<Ref<SceneObject>> m_LevelAhead;
    Ref<SceneObject> m_Soon;
};

}  // namespace game
