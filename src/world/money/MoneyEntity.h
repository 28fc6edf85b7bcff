// A banknote: it lies in a pile, or flies between the player and a pile or a pad.
#pragma once

#include "game/common/SpawnData.h"
#include "game/common/binding/EntiyLogicBindBehaviour.h"
#include "world/scene/WorldBinds.h"

namespace game {

struct MoneyData : SpawnData {
    static MoneyData* Create(const Vec3& spawn, game::Space space, double money);

    double Money = 0;
    game::Space Space{};
};

class MoneyEntity : public EntiyLogicBindBehaviour<MoneyBind> {
public:
    static constexpr float JumpTime = 0.4f;

    // One that is worth nothing: piles and pads keep the account themselves.
    static Ref<MoneyEntity> Show(SceneObject* parent, const Vec3& position, Space space);

    double MoneyValue = 0;

    // Jumps to a point in the parent's space in JumpTime, tilting on the way and lying flat where it lands.
    void JumpTo(const Vec3& endPos, float height, float delayTime = 0);
    // Jumps to a point in the parent's space, pays its value into the wallet and hides.
    void JumpGetGold(SceneObject* parent, const Vec3& endPos, float height, float delayTime = 0);

private:
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void JumpFinish();
    void Tilt(float progress);

    Ref<MoneyData> Data;
    bool m_HidesOnLanding = false;
};

}  // namespace game
