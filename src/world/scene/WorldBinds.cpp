/*
 * Describes by name the fields of the money piles, pads, items, seats and markers of a world, and
 * of the world itself. Unlike the station bindings, these types derive directly from
 * BindSceneBehaviour, and none of them chains to another's Describe. Required marks the references
 * that have to be there, and Optional covers the plain values and the parts that may be left out.
 */
#include "world/scene/WorldBinds.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Spline.h"
#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"
#include "game/common/effects/ShowEffectComponent.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

void MoneyKuangBind::Describe(Fields& fields) {
    // The defaults are 2 rows and 4 columns, which makes 8 places in a layer.
    fields.Optional("lineCount", lineCount);
    fields.Optional("lieCount", lieCount);
    fields.Optional("maxHeight", maxHeight);
    fields.Optional("reachesWhereDrawn", reachesWhereDrawn);
}

void MoneyBind::Describe(Fields& fields) {
    fields.Optional("height", height);
    fields.Optional("length", length);
    fields.Optional("width", width);
}

void ProgressUIBind::Describe(Fields& fields) {
    // The pad object and its progress image are the minimum. The cost and AD parts are optional,
    // so code that uses them has to allow for an empty reference.
    fields.Required("UI", UI);
    fields.Required("progress", progress);
    fields.Optional("Cost", Cost);
    fields.Optional("lb_Cost", lb_Cost);
    fields.Optional("AD", AD);
    fields.Optional("ADProgress", ADProgress);
}

void ItemBind::Describe(Fields& fields) {
    fields.Optional("AnimationNode", AnimationNode);
}

void WorldBind::Describe(Fields& fields) {
    fields.Required("InitMoney", InitMoney);
    fields.Required("ClientSpawnManage", ClientSpawnManage);
    fields.Required("ClientSpawnUnmanage", ClientSpawnUnmanage);
    fields.Required("CustomSpawn", CustomSpawn);
    fields.Required("CustomerLeave", CustomerLeave);
    // From here on the references are optional, the whole car route among them, so a world can do
    // without cars.
    fields.Optional("CarPath", CarPath);
    fields.Optional("CarStartPos", CarStartPos);
    fields.Optional("CarEndPos", CarEndPos);
    fields.Optional("RealEstateAgentSpawn", RealEstateAgentSpawn);
    fields.Optional("WaiteGetSpecialPlace", WaiteGetSpecialPlace);
    fields.Optional("Decorate_Level5Show", Decorate_Level5Show);
    fields.Optional("Decorate_Level10Show", Decorate_Level10Show);
}

void ToiletSeatBind::Describe(Fields& fields) {
    fields.Required("PutItemTouch", PutItemTouch);
    fields.Required("PutItemPlace", PutItemPlace);
    fields.Optional("UseObj", UseObj);
    fields.Optional("ClearEffect", ClearEffect);
}

void AdRewardBind::Describe(Fields& fields) {
    // The member has the same name as its type, which is why its declaration writes the type as
    // game::AdRewardType.
    fields.Optional("AdRewardType", AdRewardType);
    fields.Required("lb_Value", lb_Value);
    fields.Required("TouchWork", TouchWork);
    fields.Optional("ADRewardObjs", ADRewardObjs);
}

void AdSpawnPointBind::Describe(Fields& fields) {
    // Listed here directly, as this type doesn't derive from BaseModuleBind and so doesn't inherit
    // that ID.
    fields.Optional("ID", ID);
}

void WorldMapStateBind::Describe(Fields& fields) {
    fields.Optional("worldID", worldID);
}

}  // namespace game
