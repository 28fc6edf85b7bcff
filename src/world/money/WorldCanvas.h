// Amounts of gold that pop up in the world, rise and fade.
#pragma once

#include "engine/Math.h"
#include "game/Prelude.h"
#include "tarnikhost/entity/EntityLogic.h"

namespace game {

struct GetGoldInfo : IReference {
    static GetGoldInfo* Create(double gold, const Vec3& initPos);
    void Clear() override { *this = {}; }

    double Gold = 0;
    Vec3 InitPos{0};
};

class GetGoldEntity : public EntityLogic {
private:
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    Routine PopAndFade();

    Ref<GetGoldInfo> m_GetGoldInfo;
};

// Shows one for every ShowUIGetGoldEventArg.
class WorldCanvas : public EntityLogic {
private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void ShowAmount(double gold, const Vec3& position);
};

}  // namespace game
