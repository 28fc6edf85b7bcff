/*
 * Fills the static accessors through which the game reaches its services, and sets up the camera
 * for world labels and the button feedback. The accessors are filled in two stages: OnStart finds
 * the host components, and InitData later asks the Data component for the game's modules, so it
 * must not run before the first stage. The remaining helpers play effects and convert widget
 * positions into screen or viewport coordinates for flying icons and the guide.
 */
#include "game/shell/Lauch.h"

#include "engine/canvas/RectTransform.h"
#include "engine/content/Fields.h"
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/camera/FollowCameraComponent.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/DataSystem.h"
#include "progression/buffs/DataBuff.h"
#include "progression/dress/DataDress.h"
#include "tarnikhost/camera/CameraAssistComponent.h"
#include "tarnikhost/datanode/DataNodeComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/BaseComponent.h"
#include "tarnikhost/host/DataComponent.h"
#include "tarnikhost/host/PoolComponents.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/persistence/SettingComponent.h"
#include "tarnikhost/procedure/FsmComponent.h"
#include "tarnikhost/procedure/ProcedureComponent.h"
#include "tarnikhost/sound/SoundComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/AutoAddListenerButton.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/hud/UIPlayer.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

// The type to look up is deduced from each accessor, so a new service needs only its typed Ref in
// the argument list. The comma fold assigns from left to right.
template <class... T>
void FindComponents(Ref<T>&... accessors) {
    ((accessors = GameEntry::GetComponent<T>()), ...);
}

template <class... T>
void FindModules(Ref<T>&... accessors) {
    ((accessors = Lauch::Data->GetData<T>()), ...);
}

}  // namespace

// The tuning figures and the templates go into the same Fields, so a name may not be used in both
// groups.
void Lauch::Describe(Fields& fields) {
    DescribeTuning(fields);
    fields.Optional("LoadingBg", LoadingBg);
    fields.Optional("WorldTemplates", WorldTemplates);
    fields.Optional("WorldMap", WorldMap);
    fields.Optional("HRUIRoom", HRUIRoom);
    fields.Optional("ClientControlCharacter", ClientControlCharacter);
    fields.Optional("CustomerList", CustomerList);
    fields.Optional("VipCustomer", VipCustomer);
    fields.Optional("YouTuber", YouTuber);
    fields.Optional("RealEstateAgent", RealEstateAgent);
    fields.Optional("SpecialTakeoutCharacter", SpecialTakeoutCharacter);
    fields.Optional("CashierHire", CashierHire);
    fields.Optional("HireList", HireList);
    fields.Optional("CarList", CarList);
    fields.Optional("GuideObj", GuideObj);
    fields.Optional("moneyObj", moneyObj);
    fields.Optional("TextGold", TextGold);
    fields.Optional("ItemList", ItemList);
    fields.Optional("ItemHeightList", ItemHeightList);
    fields.Optional("AdRewardObjs", AdRewardObjs);
}

void Lauch::OnWake() {
    App = this;
    IsLocalSave = true;
    IsAutoShowUINoAds = false;
}

void Lauch::OnStart() {
    InitBuiltinComponents();
    WorldUICamera = &CreateUIWorldCamera();
    // The lambda reads SystemSet when it is called, not here, because that accessor is set later
    // than this point. A click before then would find it empty.
    RunState<ButtonFeedback>() = {.Vibrate = [] { SystemSet->PlayVibrate(HapticPreset::Selection); },
                                  .PlaySound = &PlayEffect,
                                  .ClickSoundName = BtnClockSoundName,
                                  .CloseSoundName = BtnCloseSoundName};
}

void Lauch::InitBuiltinComponents() {
    FindComponents(Base, Event, Sound, DataNode, Fsm, ObjectPool, Procedure, DataTable, UI, Entity, Setting,
                   Localization, TouchScreen, Data);
}

void Lauch::InitData() {
    FindComponents(CameraAssist);
    // SystemSet and Advertising are not filled here; they have to be set elsewhere.
    FindModules(Buff, World, PlayerData, Cinema, Dress);
}

Camera& Lauch::CreateUIWorldCamera() {
    Camera& main = *Camera::Main();
    // Replaces the whole mask: the main camera now draws all layers except UILayer, which the new
    // camera draws alone. Without this the labels would be drawn by both.
    main.CullingMask = ~MaskOf(UILayer);

    SceneObject& node = SceneObject::Create("uiWorldCamera", &main.Node());
    Camera& camera = node.AddComponent<Camera>();
    // Clearing depth only keeps the picture already drawn, while labels are not hidden by the
    // world's depth.
    camera.Clear = ClearMode::DepthOnly;
    camera.CullingMask = MaskOf(UILayer);
    camera.Depth = 0;
    // The projection must match the main camera's, or labels would drift away from the objects
    // they mark. Only the settings that the chosen projection uses are copied, and only once, at
    // creation.
    camera.Orthographic = main.Orthographic;
    if (main.Orthographic) {
        camera.OrthographicSize = main.OrthographicSize;
    } else {
        camera.FarClipPlane = main.FarClipPlane;
        camera.FieldOfView = main.FieldOfView;
    }
    node.AddComponent<FollowCameraComponent>().FollowCamera = &main;
    return camera;
}

void Lauch::PlayEffect(std::string_view soundName) {
    Sound->PlaySound(soundName, ConstClassValue::EffectGroup);
}

void Lauch::ShowGoldAction(GoodType goodType, const Vec3& screenPoint, int count) {
    const Ref<UIPlayer> counters = UI->GetUIForm<UIPlayer>();
    // With the counters closed there is no target to fly to, so the call ends without an event.
    if (!counters) return;
    Ref<SceneObject> icon;
    switch (goodType) {
        case GoodType::Gold: icon = counters->BindComponent->Gold; break;
        case GoodType::Diamond: icon = counters->BindComponent->Diamond; break;
        case GoodType::DressCoin: icon = counters->BindComponent->DressCoin; break;
        default: return Log::Error("ShowGoldAction goodType:{0} is not deal", goodType);
    }
    // The counter's icon lies in UI space, so its position goes through the UI camera; screenPoint
    // is expected in screen coordinates already.
    const Vec2 endPoint(UIComponent::UICamera->WorldToScreenPoint(icon->Position()));
    Event->Fire(App, ShowFlyGoodEffectEventArg::Create(goodType, Vec2(screenPoint), endPoint, count));
}

void Lauch::CaculateGuidePos(const RectTransform& rectTarget, Vec2& viewPortPosition, Vec2& viewRectSize) {
    constexpr float Margin = 30;
    const Vec2 size = rectTarget.SizeDelta();
    // The node's origin is its pivot, so the centre is offset by the pivot's distance from one
    // half. A 200 by 100 widget with pivot (0, 0) has its centre at (100, 50); with pivot (1, 0.5)
    // it is at (-100, 0).
    const Vec3 centre = rectTarget.Node().LocalToWorld(Vec3((0.5f - rectTarget.Pivot()) * size, 0));
    viewPortPosition = Vec2(UIComponent::UICamera->WorldToViewportPoint(centre));
    // The margin is added once to the full width and height, so a hole around that centre gains 15
    // units on each side: 200 by 100 becomes 230 by 130 before the division by the UI's reference
    // size.
    viewRectSize = (size + Margin) / Vec2(UIComponent::UIWIDTH, UIComponent::UIHEIGHT);
}

}  // namespace game
