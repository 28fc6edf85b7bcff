/*
 * Lists, for each kind of station, the fields that are described by name and whether each is
 * required or optional. Every Describe first calls that of its direct base, so a work station
 * passes through work, level, unlock and module, and its ID is listed first. A field added to a
 * base thereby reaches all the kinds built on it. Kinds that declare nothing of their own inherit
 * the Describe of their base.
 */
#include "world/scene/StationBinds.h"

#include "engine/content/Fields.h"
#include "game/common/effects/ShowEffectComponent.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

void BaseModuleBind::Describe(Fields& fields) {
    fields.Optional("ID", ID);
}

void BaseUnlockModuleBind::Describe(Fields& fields) {
    // Describe is virtual and this override replaces the base's, so without this call ID would be
    // missing from every unlockable station.
    BaseModuleBind::Describe(fields);
    // The pad is required for everything that can be unlocked, rooms and areas included, while the
    // looks below are optional.
    fields.Required("UnlockUIBind", UnlockUIBind);
    fields.Optional("Unlock", Unlock);
    fields.Optional("UnlockModule", UnlockModule);
    fields.Optional("LevelModuleChangeUI", LevelModuleChangeUI);
    fields.Optional("Lock", Lock);
}

void BaseLevelModuleBind::Describe(Fields& fields) {
    BaseUnlockModuleBind::Describe(fields);
    fields.Required("LevelUIBind", LevelUIBind);
    fields.Optional("LevelEffect", LevelEffect);
    // Only the look of level 0 must be present; the lists for levels 1 to 3 are optional.
    fields.Required("Level0Module", Level0Module);
    fields.Optional("Level1ModuleList", Level1ModuleList);
    fields.Optional("Level2ModuleList", Level2ModuleList);
    fields.Optional("Level3ModuleList", Level3ModuleList);
}

void BaseWorkModuleBind::Describe(Fields& fields) {
    BaseLevelModuleBind::Describe(fields);
    fields.Required("WorkTouch", WorkTouch);
    fields.Required("GetItemTouch", GetItemTouch);
    fields.Required("GetItemPlace", GetItemPlace);
}

void BaseRoomModuleBind::Describe(Fields& fields) {
    BaseUnlockModuleBind::Describe(fields);
    // Rooms take the unlock fields but not the level ones, so they have no LevelUIBind or level
    // looks.
    fields.Required("TouchWork", TouchWork);
}

void AreaBind::Describe(Fields& fields) {
    BaseUnlockModuleBind::Describe(fields);
    fields.Required("LockTip", LockTip);
    fields.Required("lb_level", lb_level);
}

void CashierDeskBind::Describe(Fields& fields) {
    // Lists the same two extra fields as DriveThruBind. The two share no base that holds them, so
    // a change here doesn't carry over.
    BaseWorkModuleBind::Describe(fields);
    fields.Required("LineupHire", LineupHire);
    fields.Required("MoneyKuang", MoneyKuang);
}

void DiningTableBind::Describe(Fields& fields) {
    // Built on the level binding rather than the work one: a table has no WorkTouch or
    // GetItemTouch, and declares its own put trigger and place.
    BaseLevelModuleBind::Describe(fields);
    fields.Required("SeatList", SeatList);
    fields.Required("PutItemTouch", PutItemTouch);
    fields.Required("PutItemPlace", PutItemPlace);
    fields.Required("MoneyKuang", MoneyKuang);
    fields.Required("RubbishObj", RubbishObj);
    fields.Optional("IsWindowSeat", IsWindowSeat);
    // Required although the member has a default of 0, unlike IsWindowSeat.
    fields.Required("SpriteIndex", SpriteIndex);
}

void DriveThruBind::Describe(Fields& fields) {
    BaseWorkModuleBind::Describe(fields);
    fields.Required("LineupHire", LineupHire);
    fields.Required("MoneyKuang", MoneyKuang);
}

void HRRoomBind::Describe(Fields& fields) {
    BaseRoomModuleBind::Describe(fields);
    fields.Required("HireSpawn", HireSpawn);
}

void PackageTableBind::Describe(Fields& fields) {
    // The get side comes from the work binding, so this station has triggers for both directions.
    BaseWorkModuleBind::Describe(fields);
    fields.Required("PutItemTouch", PutItemTouch);
    fields.Required("PutItemPlace", PutItemPlace);
    fields.Required("PackPos", PackPos);
}

void PickUpRoomBind::Describe(Fields& fields) {
    BaseUnlockModuleBind::Describe(fields);
    fields.Required("LineupHire", LineupHire);
    // Declared here because this kind skips the work binding. One trigger is paired with two
    // places, pizza and fruit juice.
    fields.Required("GetItemTouch", GetItemTouch);
    fields.Required("GetPizzaPlace", GetPizzaPlace);
    fields.Required("GetFruitJuicePlace", GetFruitJuicePlace);
    fields.Required("MoneyKuang", MoneyKuang);
    // Optional here, whereas tables, package tables and producers require theirs.
    fields.Optional("PutItemPlace", PutItemPlace);
    fields.Required("EmptyPizzaTip", EmptyPizzaTip);
    fields.Required("EmptyFruitJuiceTip", EmptyFruitJuiceTip);
}

void ProduceBind::Describe(Fields& fields) {
    BaseLevelModuleBind::Describe(fields);
    fields.Required("PutItemPlace", PutItemPlace);
    fields.Required("MaxObj", MaxObj);
    fields.Required("PutItemTouch", PutItemTouch);
}

void ToiletRoomBind::Describe(Fields& fields) {
    BaseUnlockModuleBind::Describe(fields);
    fields.Required("MoneyKuang", MoneyKuang);
    fields.Required("LineupHire", LineupHire);
}

void TrashCanBind::Describe(Fields& fields) {
    // Goes straight to the module binding, so a trash can has an ID but no unlock pad and no
    // levels.
    BaseModuleBind::Describe(fields);
    fields.Required("GetItemTouch", GetItemTouch);
    fields.Required("RubbishEndPos", RubbishEndPos);
}

}  // namespace game
