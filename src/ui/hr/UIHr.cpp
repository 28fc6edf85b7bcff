/*
 * Opens the hiring list together with its room. EnterRoom announces the guide state, takes hold of
 * the main camera and shows the room entity before the list receives its hires; LeaveRoom
 * announces the closing, ends the guide state and hides the room.
 */
#include "ui/hr/UIHr.h"

#include "game/common/GameEvents.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/general/MainCameraHold.h"
#include "ui/hr/HRRoomEntity.h"
#include "world/model/DataWorld.h"
#include "world/model/HireInfo.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr char WasAskedToRateKey[] = "IsShowWinRate";

}  // namespace

void UIHr::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    BindComponent->ScrollList->ChildNode->Node().SetActive(false);
}

void UIHr::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Hold([this] { LeaveRoom(); });
    EnterRoom();
    BindComponent->ScrollList->SetData(Lauch::World->WorldInfo->HRRoomInfo->HireInfoList);
}

void UIHr::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    // The rating window comes up on the first close only. The flag is saved before the window
    // opens, so later closes return here.
    if (saved::Read(WasAskedToRateKey, false)) return;
    saved::Write(WasAskedToRateKey, true);
    Lauch::UI->OpenUIForm("Win_RateWindow");
}

void UIHr::EnterRoom() {
    Lauch::Event->FireNow(this, ChangeGuideStateEventArg::Create(true));
    MainCameraHold::For(*this);
    Lauch::Entity->ShowEntity<HRRoomEntity>(Lauch::App->HRUIRoom->Name, *Lauch::App->HRUIRoom, HRRoomData::Create());
}

void UIHr::LeaveRoom() {
    Lauch::Event->FireNow(this, HRUICloseEventArg::Create());
    Lauch::Event->Fire(this, ChangeGuideStateEventArg::Create(false));
    Lauch::Entity->HideGroupEntity<HRRoomEntity>();
}

}  // namespace game
