// The binding of each kind of station. Get and Put are told from the station's side: it gets items at GetItemTouch.
#pragma once

#include "world/scene/WorldBinds.h"

namespace game {

// ID is its number among the stations of its kind.
struct BaseModuleBind : UIBindSceneBehaviour {
    int ID = 0;

    void Describe(Fields& fields) override;
};

// Unlock and Lock are its two looks, UnlockModule pops up when it is built, and LevelModuleChangeUI is the button that
// reopens the choice of a level.
struct BaseUnlockModuleBind : BaseModuleBind {
    Ref<ProgressUIBind> UnlockUIBind;
    Ref<SceneObject> Unlock;
    Ref<SceneObject> UnlockModule;
    Ref<SceneObject> LevelModuleChangeUI;
    Ref<SceneObject> Lock;

    void Describe(Fields& fields) override;
};

// Each list has a look for each choice of that level.
struct BaseLevelModuleBind : BaseUnlockModuleBind {
    Ref<ProgressUIBind> LevelUIBind;
    Ref<ShowEffectComponent> LevelEffect;
    Ref<SceneObject> Level0Module;
    std::vector<Ref<SceneObject>> Level1ModuleList;
    std::vector<Ref<SceneObject>> Level2ModuleList;
    std::vector<Ref<SceneObject>> Level3ModuleList;

    void Describe(Fields& fields) override;
};

// A station that is supplied with items and worked at.
struct BaseWorkModuleBind : BaseLevelModuleBind {
    Ref<TriggerComponent> WorkTouch;
    Ref<TriggerComponent> GetItemTouch;
    Ref<RandomPointComponent> GetItemPlace;

    void Describe(Fields& fields) override;
};

// A room that opens a form.
struct BaseRoomModuleBind : BaseUnlockModuleBind {
    Ref<TriggerComponent> TouchWork;

    void Describe(Fields& fields) override;
};

struct AreaBind : BaseUnlockModuleBind {
    Ref<SceneObject> LockTip;
    Ref<CustomLabel> lb_level;

    void Describe(Fields& fields) override;
};

struct CashierDeskBind : BaseWorkModuleBind {
    Ref<RandomPointComponent> LineupHire;
    Ref<MoneyKuangBind> MoneyKuang;

    void Describe(Fields& fields) override;
};

struct DiningTableBind : BaseLevelModuleBind {
    std::vector<Ref<SceneObject>> SeatList;
    Ref<TriggerComponent> PutItemTouch;
    Ref<RandomPointComponent> PutItemPlace;
    Ref<MoneyKuangBind> MoneyKuang;
    Ref<SceneObject> RubbishObj;
    bool IsWindowSeat = false;
    // Which of the tables' pictures the choice of a level shows for this one. It goes with the table's model, so that
    // a table moved or swapped in a scene keeps a picture of itself.
    int SpriteIndex = 0;

    void Describe(Fields& fields) override;
};

struct DoorBind : BaseUnlockModuleBind {};

struct DressRoomBind : BaseRoomModuleBind {};

struct DriveThruBind : BaseWorkModuleBind {
    Ref<RandomPointComponent> LineupHire;
    Ref<MoneyKuangBind> MoneyKuang;

    void Describe(Fields& fields) override;
};

struct HRRoomBind : BaseRoomModuleBind {
    Ref<RandomPointComponent> HireSpawn;

    void Describe(Fields& fields) override;
};

struct PackageTableBind : BaseWorkModuleBind {
    Ref<TriggerComponent> PutItemTouch;
    Ref<RandomPointComponent> PutItemPlace;
    Ref<SceneObject> PackPos;

    void Describe(Fields& fields) override;
};

struct PickUpRoomBind : BaseUnlockModuleBind {
    Ref<RandomPointComponent> LineupHire;
    Ref<TriggerComponent> GetItemTouch;
    Ref<RandomPointComponent> GetPizzaPlace;
    Ref<RandomPointComponent> GetFruitJuicePlace;
    Ref<MoneyKuangBind> MoneyKuang;
    Ref<RandomPointComponent> PutItemPlace;
    Ref<SceneObject> EmptyPizzaTip;
    Ref<SceneObject> EmptyFruitJuiceTip;

    void Describe(Fields& fields) override;
};

struct ProduceBind : BaseLevelModuleBind {
    Ref<RandomPointComponent> PutItemPlace;
    Ref<SceneObject> MaxObj;
    Ref<TriggerComponent> PutItemTouch;

    void Describe(Fields& fields) override;
};

struct ToiletRoomBind : BaseUnlockModuleBind {
    Ref<MoneyKuangBind> MoneyKuang;
    Ref<RandomPointComponent> LineupHire;

    void Describe(Fields& fields) override;
};

struct TrashCanBind : BaseModuleBind {
    Ref<TriggerComponent> GetItemTouch;
    Ref<SceneObject> RubbishEndPos;

    void Describe(Fields& fields) override;
};

struct UpgradeOfficeBind : BaseRoomModuleBind {};

}  // namespace game
