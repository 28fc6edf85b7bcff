/*
 * Shows amounts of gold as labels that face the camera, pop up, rise and fade. ShowAmount, called
 * from the event and once from OnShow, hands the amount and place to a GetGoldEntity, whose
 * routine plays the motion and then hides the entity. Meanwhile WorldCanvas copies the main
 * camera's projection to the UI camera on each update, so that labels are drawn at matching size.
 */
#include "world/money/WorldCanvas.h"

#include "engine/animation/Easing.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Time.h"
#include "game/common/GameEvents.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/shell/Lauch.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/entity/EntityComponent.h"

namespace game {
namespace {

constexpr float PopSeconds = 0.2f;
constexpr float RiseSeconds = 0.7f;

}  // namespace

GetGoldInfo* GetGoldInfo::Create(double gold, const Vec3& initPos) {
    auto* info = ReferencePool::Acquire<GetGoldInfo>();
    info->Gold = gold;
    info->InitPos = initPos;
    return info;
}

void GetGoldEntity::OnShow(const UserData& userData) {
    EntityLogic::OnShow(userData);
    m_GetGoldInfo = &userData.Get<GetGoldInfo>();
    Node().SetPosition(m_GetGoldInfo->InitPos);
    Node().SetRotation(Lauch::Cinema->mainCamera->Node().Rotation());
    Node().GetComponentInChildren<TextGraphic>()->Text = Format("${0}", BigNumber(m_GetGoldInfo->Gold));
    StartRoutine(PopAndFade());
}

void GetGoldEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntityLogic::OnHide(isShutdown, userData);
    ReferencePool::ReleaseIfHeld(m_GetGoldInfo);
}

Routine GetGoldEntity::PopAndFade() {
    // The child moves and scales, while the entity's own node stays at InitPos.
    const Ref MoveNode = &Node().Child(0);
    const Ref canvasGroup = Node().GetComponentInChildren<CanvasGroup>();
    for (float elapsed = 0; elapsed < PopSeconds + RiseSeconds; elapsed += Time::Delta()) {
        // Negative during the pop and so clamped to 0: the label grows before it rises or fades.
        // At 0.55 seconds the ratio is 0.5, which the easing turns into about 0.71, so the label
        // is 0.71 up and its alpha is 0.29.
        const float risen = Eased(Ease::OutSine, Clamp01((elapsed - PopSeconds) / RiseSeconds));
        MoveNode->SetLocalScale(Vec3(Clamp01(elapsed / PopSeconds)));
        MoveNode->SetLocalPosition(Axis::Up * risen);
        canvasGroup->Alpha = 1 - risen;
        co_await NextFrame{};
    }
    Lauch::Entity->HideEntity(*this);
}

void WorldCanvas::OnInit(const UserData& userData) {
    EntityLogic::OnInit(userData);
    Node().Layer = UILayer;
    Node().GetOrAddComponent<Canvas>().Camera = Lauch::App->WorldUICamera;
}

void WorldCanvas::OnShow(const UserData& userData) {
    EntityLogic::OnShow(userData);
    Subscribe<ShowUIGetGoldEventArg>([this](const ShowUIGetGoldEventArg& e) { ShowAmount(e.Gold, e.ScreenPoint); });
    // Fills the pool while the game is still loading.
    ShowAmount(0, Vec3(0));
}

void WorldCanvas::OnUpdate(float, float) {
    const Camera& main = *Lauch::Cinema->mainCamera;
    Camera& own = *Lauch::App->WorldUICamera;
    own.Orthographic = main.Orthographic;
    // Only the values that the current projection uses are copied; the others keep what they last
    // had.
    if (main.Orthographic) {
        own.OrthographicSize = main.OrthographicSize;
    } else {
        own.FarClipPlane = main.FarClipPlane;
        own.FieldOfView = main.FieldOfView;
    }
}

void WorldCanvas::ShowAmount(double gold, const Vec3& position) {
    SceneObject& label = *Lauch::App->TextGold;
    Lauch::Entity->ShowEntity<GetGoldEntity>(label.Name, &Node(), label, GetGoldInfo::Create(gold, position));
}

}  // namespace game
