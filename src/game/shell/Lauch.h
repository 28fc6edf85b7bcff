// The game's entry component: the way to every service, the tuning, and the templates that the game instantiates.
#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "game/common/goods/GoodStruct.h"
#include "game/shell/Tuning.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace tarnikhost {
class BaseComponent;
class CameraAssistComponent;
class DataComponent;
class DataNodeComponent;
class DataTableComponent;
class EntityComponent;
class EventComponent;
class FsmComponent;
class LocalizationComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class SettingComponent;
class SoundComponent;
class TouchScreenComponent;
class UIComponent;
}  // namespace tarnikhost

namespace game {

class DataAdvertising;
class DataBuff;
class DataControlCamera;
class DataDress;
class DataGood;
class DataSystem;
class DataWorld;

class Lauch : public Component, public Tuning {
public:
    static inline Ref<Lauch> App;

    // Set when the scene starts.
    static inline Ref<BaseComponent> Base;
    static inline Ref<EventComponent> Event;
    static inline Ref<SoundComponent> Sound;
    static inline Ref<DataNodeComponent> DataNode;
    static inline Ref<FsmComponent> Fsm;
    static inline Ref<ObjectPoolComponent> ObjectPool;
    static inline Ref<ProcedureComponent> Procedure;
    static inline Ref<DataTableComponent> DataTable;
    static inline Ref<UIComponent> UI;
    static inline Ref<EntityComponent> Entity;
    static inline Ref<SettingComponent> Setting;
    static inline Ref<LocalizationComponent> Localization;
    static inline Ref<TouchScreenComponent> TouchScreen;
    static inline Ref<DataComponent> Data;

    // Set during preload, before the data modules are initialised.
    static inline Ref<DataSystem> SystemSet;
    static inline Ref<DataAdvertising> Advertising;
    static inline Ref<CameraAssistComponent> CameraAssist;
    static inline Ref<DataBuff> Buff;
    static inline Ref<DataWorld> World;
    static inline Ref<DataGood> PlayerData;
    static inline Ref<DataControlCamera> Cinema;
    static inline Ref<DataDress> Dress;

    // The remove-ads offer opens by itself once a run.
    static inline bool IsAutoShowUINoAds = false;

    static void InitBuiltinComponents();
    static void InitData();

    // Plays a sound of the effects group.
    static void PlayEffect(std::string_view soundName);
    // Flies icons from a point of the screen to the currency's counter, if the counters are shown.
    static void ShowGoldAction(GoodType goodType, const Vec3& screenPoint, int count);
    // The centre and size of the guide's hole around a widget, as shares of the screen.
    static void CaculateGuidePos(const RectTransform& rectTarget, Vec2& viewPortPosition, Vec2& viewRectSize);

    bool IsLocalSave = false;
    // Draws the world's own labels and bubbles over the world.
    Ref<Camera> WorldUICamera;

    Ref<SceneObject> LoadingBg;
    std::vector<Template> WorldTemplates;
    Template WorldMap;
    Template HRUIRoom;
    Template ClientControlCharacter;
    std::vector<Template> CustomerList;
    Template VipCustomer;
    Template YouTuber;
    Template RealEstateAgent;
    Template SpecialTakeoutCharacter;
    Template CashierHire;
    std::vector<Template> HireList;
    std::vector<Template> CarList;
    Template GuideObj;
    Template moneyObj;
    Template TextGold;
    std::vector<Template> ItemList;
    std::vector<float> ItemHeightList;
    std::vector<Template> AdRewardObjs;

    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void OnStart() override;
    static Camera& CreateUIWorldCamera();
};

}  // namespace game
