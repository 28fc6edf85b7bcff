#include "ui/hr/UIHr.h"

#include "game/common/GameEvents.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"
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
    if (saved::Read(WasAskedToRateKey, false)) return;
    saved::Write(WasAskedToRateKey, true);
    Lauch::UI->OpenUIForm("Win_RateWindow");
}

void UIHr::EnterRoom() {
    Lauch::Event->FireNow(this, ChangeGuideStateEventArg::Create(true));
    // Taken at each opening: there is none while another form, such as the wardrobe, has switched it off, and then
    // that form gives it back.
    MainCamera = Camera::Main();
    if (MainCamera) MainCamera->Node().SetActive(false);
    Lauch::Entity->ShowEntity<HRRoomEntity>(Lauch::App->HRUIRoom->Name, *Lauch::App->HRUIRoom, HRRoomData::Create());
}

void UIHr::LeaveRoom() {
    if (MainCamera) MainCamera->Node().SetActive(true);
    MainCamera = nullptr;
    Lauch::Event->FireNow(this, HRUICloseEventArg::Create());
    Lauch::Event->Fire(this, ChangeGuideStateEventArg::Create(false));
    Lauch::Entity->HideGroupEntity<HRRoomEntity>();
}

}  // namespace game
