/*
 * Ties the members of the HUD's bindings to names, each of which repeats its member's name
 * exactly. Required marks what a HUD must have and Optional what it may lack, so code that uses an
 * optional member has to expect an empty reference.
 */
#include "ui/hud/UIMainBind.h"

namespace game {

void UIMainBuffBind::Describe(Fields& fields) {
    fields.Required("lb_BuffTime", lb_BuffTime);
    fields.Optional("imgSpeedType", imgSpeedType);
}

void UIMainCountdownBind::Describe(Fields& fields) {
    fields.Required("lb_leftTime", lb_leftTime);
}

void UIMainMapBind::Describe(Fields& fields) {
    fields.Required("animationScale", animationScale);
}

void UIMainSpecialMissionBind::Describe(Fields& fields) {
    // Only the icon is sure to be there; whoever uses the rest must check first.
    fields.Required("icon", icon);
    fields.Optional("Progress", Progress);
    fields.Optional("redPoint", redPoint);
    fields.Optional("lb_progress", lb_progress);
    fields.Optional("btn_SpecialMission", btn_SpecialMission);
}

void UIMainDeliveryBind::Describe(Fields& fields) {
    // The override replaces the base's Describe, so without this call lb_leftTime would not be
    // bound.
    UIMainCountdownBind::Describe(fields);
    fields.Optional("DeliveryButton", DeliveryButton);
}

void UIMainBind::Describe(Fields& fields) {
    fields.Required("UIMainCleanerBind", UIMainCleanerBind);
    fields.Required("SpecialOrder", SpecialOrder);
    fields.Required("WorldMapButton", WorldMapButton);
    fields.Required("SkinButton", SkinButton);
    fields.Required("btn_FocusGoal", btn_FocusGoal);
    fields.Required("UIMainLevelBind", UIMainLevelBind);
    fields.Required("PlayerMoveSpeed", PlayerMoveSpeed);
    fields.Required("PlayerCapacity", PlayerCapacity);
    // UIMain hands these timers to ShowBuff, which skips an empty one.
    fields.Optional("HireMoveSpeed", HireMoveSpeed);
    fields.Optional("HireCapacity", HireCapacity);
    fields.Optional("EatSpeed", EatSpeed);
    fields.Required("IAPStoreButton", IAPStoreButton);
    // UIMain adds the rank challenge entry only if this is present.
    fields.Optional("RankChallengeButton", RankChallengeButton);
    fields.Required("SpecialMissionButton", SpecialMissionButton);
    fields.Required("ChallengeButton", ChallengeButton);
    fields.Required("DeliveryButton", DeliveryButton);
    fields.Required("ObjBtnNoAds", ObjBtnNoAds);
    fields.Required("levelRect", levelRect);
    fields.Required("mapRect", mapRect);
}

}  // namespace game
