// The parts of the player's template: the anchors of what is carried, the costumes, and what buffs add.
#pragma once

#include "engine/Math.h"
#include "game/common/binding/BindSceneBehaviour.h"
#include "progression/dress/DressObjectInfo.h"

namespace game {

struct ClientCharacterBind : BindSceneBehaviour {
    Ref<SceneObject> ItemParent;
    Ref<SceneObject> rubbish;
    // The sign over a full stack.
    Ref<SceneObject> MaxObj;
    // The scooter.
    Ref<SceneObject> ShoeObj;
    Ref<SceneObject> Gloves, Gloves2;
    Ref<SceneObject> Duck_ride;
    std::vector<DressObjectInfo> DressObjectInfos;
    // Where ItemParent is on foot, and on the scooter.
    Vec3 posItemParent{0};
    Vec3 posCarItemParent{0};

    void Describe(Fields& fields) override;
};

}  // namespace game
