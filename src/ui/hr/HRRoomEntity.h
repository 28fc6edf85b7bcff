// The little room behind the hiring form, far from the restaurant, in which the hired staff stand about.
#pragma once

#include "engine/animation/Animator.h"
#include "game/common/SpawnData.h"
#include "game/common/binding/EntiyLogicBindBehaviour.h"
#include "game/common/effects/ShowEffectComponent.h"

namespace game {

class HireInfo;

struct HRRoomData : SpawnData {
    static HRRoomData* Create() { return SpawnData::Create<HRRoomData>(TransformStruct(Vec3(2000))); }
};

// The place of one employee. The first in the room belongs to the first hire, and so on.
struct HRUIRoomChildBind : BindSceneBehaviour {
    Ref<Animator> Main_character_ad_skin;
    int SitIndex = 0;
    int HiIndex = 0;
    Ref<ShowEffectComponent> Upgrade;

    void Describe(Fields& fields) override;
};

struct HRUIRoomBind : BindSceneBehaviour {};

class HRRoomHireChild : public EntityChildViewBindBehaviour<HRUIRoomChildBind> {
public:
    void OnShow(const UserData& userData) override;

private:
    void TakePose();
    void Gesture(std::string_view trigger);

    Ref<HireInfo> m_Hire;
};

class HRRoomEntity : public EntiyLogicBindBehaviour<HRUIRoomBind> {
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void ShowHRInfo();

    Ref<HRRoomData> Data;
};

}  // namespace game
