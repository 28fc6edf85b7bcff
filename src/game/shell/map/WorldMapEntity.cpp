/*
 * Turns touches into movement of the map's camera, and a press on a world's button into a request
 * to the transition procedure. Each stage compares its WorldID with the highest world reached and
 * with the current one, and those two tests decide both its markers and what its button does. The
 * markers are set when the stage is enabled, while a click tests again.
 */
#include "game/shell/map/WorldMapEntity.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Camera.h"
#include "game/shell/Lauch.h"
#include "game/shell/procedures/MapProcedures.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/map/UIMap.h"
#include "world/model/DataWorld.h"
#include "world/scene/CameraPositionClampComponent.h"

namespace game {
namespace {

// Out of sight of the restaurant, which keeps running.
const Vec3 MapPosition(200, 200, 200);

}  // namespace

void WorldMapBind::Describe(Fields& fields) {
    fields.Optional("CameraMinPos", CameraMinPos);
    fields.Optional("CameraMaxPos", CameraMaxPos);
    fields.Optional("Sensitivity", Sensitivity);
}

void WorldMapEntity::OnShow(const UserData& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    Data = &userData.Get<WorldMapData>();
    m_Camera = Node().GetComponentInChildren<Camera>();
    positionClampComponent = Node().GetComponentInChildren<CameraPositionClampComponent>();
    Node().SetPosition(MapPosition);
    hasTouchStart = false;
    Subscribe({this, &WorldMapEntity::OnTouch});
}

void WorldMapEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    // Data came from the pool through WorldMapData::Create when ProcdureMap showed this entity,
    // and goes back to it here.
    ReferencePool::ReleaseIfHeld(Data);
}

void WorldMapEntity::OnTouch(const ShowTouchEventArg& e) {
    if (e.Type != ScreenTouchType::TouchStart && e.Type != ScreenTouchType::TouchMoving) return;
    const Vec3 point = UIComponent::UICamera->ScreenToWorldPoint(e.TouchPos);
    // The exchange stores the new point while reading the old one, so each event moves the camera
    // by the step since the last event, not since the touch began. With Sensitivity 2, a finger
    // going from x 3 to x 5 moves the camera by -4 before the clamp, so the map follows the
    // finger.
    const Vec3 delta = point - std::exchange(touchStartPos, point);
    // A finger that was already down when the map opened starts its drag where the map first sees it; measured from
    // an older touch, its first move would throw the camera out of the map's plane.
    const bool isFirstSeen = !std::exchange(hasTouchStart, true);
    if (e.Type == ScreenTouchType::TouchStart || isFirstSeen) return;
    SceneObject& eye = m_Camera->Node();
    eye.SetLocalPosition(
        positionClampComponent->GetSafePosition(eye.LocalPosition() - delta * BindComponent->Sensitivity));
}

void WorldMapStage::Describe(Fields& fields) {
    fields.Required("WorldID", WorldID);
    fields.Required("locationTip", locationTip);
    fields.Required("closedTip", closedTip);
    fields.Required("btn", btn);
}

void WorldMapStage::OnEnable() {
    locationTip->SetActive(!IsLocked() && IsCurrent());
    closedTip->SetActive(IsLocked());
    btn->Clicked.Add({this, &WorldMapStage::OnClick});
}

void WorldMapStage::OnDisable() {
    if (btn) btn->Clicked.Remove({this, &WorldMapStage::OnClick});
}

void WorldMapStage::OnClick() {
    // Tested first, so that a locked world never becomes a request: DestinationOf finds no world
    // above MaxWorldID.
    if (IsLocked()) {
        Lauch::UI->OpenUIForm<UINewStoreCondition>();
    } else if (IsCurrent()) {
        ProcedureWorldTransition::RequestReturn();
    } else {
        ProcedureWorldTransition::RequestWorld(WorldID);
    }
}

bool WorldMapStage::IsLocked() const {
    // Worlds open in the order of their IDs: with MaxWorldID 2, worlds 1 and 2 are open and 3 is
    // locked.
    return Lauch::World->MaxWorldID->Value() < WorldID;
}

bool WorldMapStage::IsCurrent() const {
    return Lauch::World->CurrentWorldID->Value() == WorldID;
}

}  // namespace game
