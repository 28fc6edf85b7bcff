// The bindings of a world, of the parts that stations share, and of the things that lie about.
#pragma once

#include "game/common/RandomPointComponent.h"
#include "game/common/RestaurantEnums.h"
#include "game/common/binding/BindSceneBehaviour.h"
#include "world/scene/TriggerComponent.h"

namespace engine {
class Animator;
class Image;
class Spline;
}  // namespace engine

namespace game {

class CustomLabel;
class ShowEffectComponent;

// A pile of money: its rows and columns. Its object also has a box trigger and a TouchProgressComponent.
struct MoneyKuangBind : BindSceneBehaviour {
    int lineCount = 2;
    int lieCount = 4;
    int maxHeight = 10;
    // Whoever is seen standing in the stack as it is drawn, over the floor behind it, takes it there too.
    bool reachesWhereDrawn = true;

    void Describe(Fields& fields) override;
};

// The size of a banknote.
struct MoneyBind : BindSceneBehaviour {
    float height = 0.09421f;
    float length = 0.6582f;
    float width = 0.3616f;

    void Describe(Fields& fields) override;
};

// A pad. UI is the object with the trigger and the TouchProgressComponent.
struct ProgressUIBind : BindSceneBehaviour {
    Ref<SceneObject> UI;
    Ref<Image> progress;
    Ref<SceneObject> Cost;
    Ref<CustomLabel> lb_Cost;
    Ref<SceneObject> AD;
    Ref<Image> ADProgress;

    void Describe(Fields& fields) override;
};

// AnimationNode is a package's lid.
struct ItemBind : BindSceneBehaviour {
    Ref<SceneObject> AnimationNode;

    void Describe(Fields& fields) override;
};

struct WorldBind : BindSceneBehaviour {
    Ref<MoneyKuangBind> InitMoney;
    Ref<SceneObject> ClientSpawnManage;
    Ref<SceneObject> ClientSpawnUnmanage;
    Ref<RandomPointComponent> CustomSpawn;
    Ref<RandomPointComponent> CustomerLeave;
    Ref<Spline> CarPath;
    Ref<SceneObject> CarStartPos;
    Ref<SceneObject> CarEndPos;
    Ref<SceneObject> RealEstateAgentSpawn;
    Ref<SceneObject> WaiteGetSpecialPlace;
    Ref<SceneObject> Decorate_Level5Show;
    Ref<SceneObject> Decorate_Level10Show;

    void Describe(Fields& fields) override;
};

// UseObj is shown while the seat is dirty.
struct ToiletSeatBind : BindSceneBehaviour {
    Ref<TriggerComponent> PutItemTouch;
    Ref<RandomPointComponent> PutItemPlace;
    std::vector<Ref<SceneObject>> UseObj;
    Ref<ShowEffectComponent> ClearEffect;

    void Describe(Fields& fields) override;
};

struct AdRewardBind : BindSceneBehaviour {
    game::AdRewardType AdRewardType{};
    Ref<CustomLabel> lb_Value;
    Ref<TriggerComponent> TouchWork;
    std::vector<Ref<SceneObject>> ADRewardObjs;

    void Describe(Fields& fields) override;
};

// A place for pickups, once the area of that id is unlocked.
struct AdSpawnPointBind : BindSceneBehaviour {
    int ID = 0;

    void Describe(Fields& fields) override;
};

// Marks a world's stage in the world map's scene.
struct WorldMapStateBind : BindSceneBehaviour {
    int worldID = 0;

    void Describe(Fields& fields) override;
};

}  // namespace game
