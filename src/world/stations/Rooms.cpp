/*
 * Opens a room's form once until it is closed, and gives each unlocked hire a character in the
 * world. The hiring room does the latter when it is shown unlocked and again when its form reports
 * closing, so staff hired in the form appear right after it. Both ways ask AwaitsShow first, which
 * keeps a hire from appearing twice.
 */
#include "world/stations/Rooms.h"

#include "characters/hire/HireEntity.h"
#include "game/common/GameEvents.h"
#include "game/common/RandomPointComponent.h"
#include "game/common/camera/DataControlCamera.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/ui/UIComponent.h"

namespace game {
namespace {

constexpr float GlanceSeconds = 1;

}  // namespace

void RoomView::OpenUI() {
    // The flag goes up before the form opens and only CloseUI lowers it, so repeated calls in
    // between do nothing.
    if (!std::exchange(m_IsOpen, true)) Lauch::UI->OpenUIForm(FormName());
}

void RoomView::OnShow(const UserData& userData) {
    UnlockStationView::OnShow(userData);
    Root->GetComponent<BaseRoomModuleBind>()->TouchWork->SendTarget = this;
}

void HRRoomEntityChild::ShowUnlockInfo() {
    BaseModuleChild::ShowUnlockInfo();
    for (size_t i = 0; i < Data->HireInfoList.size(); ++i) {
        if (AwaitsShow(i)) ShowHire(i, (*BindComponent->HireSpawn)[static_cast<int>(i)]);
    }
}

void HRRoomEntityChild::OnShow(const UserData& userData) {
    BaseModuleChild::OnShow(userData);
    Subscribe<HRUICloseEventArg>(this, &HRRoomEntityChild::ShowNewHires);
}

void HRRoomEntityChild::ShowNewHires() {
    bool isFirst = true;
    for (size_t i = 0; i < Data->HireInfoList.size(); ++i) {
        if (!AwaitsShow(i)) continue;
        SceneObject& employee = ShowHire(i, (*BindComponent->HireSpawn)[static_cast<int>(i)]);
        // Only the first newcomer gets the camera's glance: of three new hires, one is observed
        // for a second and two just appear.
        if (std::exchange(isFirst, false))
            Lauch::Cinema->AddObserveData(ObserveTimeData::Create(employee, GlanceSeconds));
    }
}

bool HRRoomEntityChild::AwaitsShow(size_t index) const {
    const HireInfo* hire = Data->HireInfoList[index];
    // A hire is recognised by the address of its record. An entity without data matches none.
    const auto isThatHire = [&](const HireEntity& shown) { return shown.Data && shown.Data->HireInfo == hire; };
    return hire->UnlockData->IsUnlocked() && !Lauch::Entity->GetEntity<HireEntity>(isThatHire);
}

SceneObject& HRRoomEntityChild::ShowHire(size_t index, const SceneObject& place) {
    SceneObject& look = *Lauch::App->HireList.at(index);
    HireData* data = HireData::Create(TransformStruct(place), HireType::Employe, *Data->HireInfoList[index]);
    return Lauch::Entity->ShowEntity<HireEntity>(look.Name, look, data)->Node();
}

}  // namespace game
