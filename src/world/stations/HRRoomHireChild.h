// One employee's figure on the stage of the hiring form. It is shown with its HireInfo.
#pragma once

#include "game/common/GameEvents.h"
#include "game/common/TimeKeepData.h"
#include "game/common/binding/EntityChildView.h"
#include "world/scene/WorldBinds.h"

namespace game {

class HRRoomHireChild : public EntityChildViewBindBehaviour<HRUIRoomChildBind> {
public:
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

private:
    void TakeSeat();
    void OnUnlockHire(const UnlockHireEventArg& e);
    void OnUpgradeHire(const UpgradeHireEventArg& e);

    Ref<HireInfo> m_HireInfo;
    Ref<TimeKeepData> m_NextGesture;
    bool m_HasGreeted = false;
};

}  // namespace game
