/*
 * Fills the hiring room with one character per hire and animates each by the state of that hire.
 * HRRoomEntity takes its position from HRRoomData, then pairs hires with places by index. From
 * there each character follows the unlock and upgrade events itself, comparing the event's
 * HireInfo with its own, since the events concern any hire.
 */
#include "ui/hr/HRRoomEntity.h"

#include "base/Random.h"
#include "engine/animation/Tween.h"
#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/host/Log.h"
#include "world/model/DataWorld.h"
#include "world/model/HireInfo.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr float GreetingDelay = 0.5f;
constexpr float ShortestIdle = 5;
constexpr float LongestIdle = 10;

}  // namespace

void HRUIRoomChildBind::Describe(Fields& fields) {
    fields.Required("Main_character_ad_skin", Main_character_ad_skin);
    fields.Optional("SitIndex", SitIndex);
    fields.Optional("HiIndex", HiIndex);
    fields.Optional("Upgrade", Upgrade);
}

void HRRoomHireChild::OnShow(const UserData& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    m_Hire = &userData.Get<HireInfo>();
    Subscribe<UpgradeHireEventArg>([this](const UpgradeHireEventArg& e) {
        if (e.HireInfo == m_Hire && BindComponent->Upgrade) BindComponent->Upgrade->ShowEffectEntity();
    });
    if (m_Hire->UnlockData->IsUnlocked()) {
        TakePose();
        Tween::After(*this, GreetingDelay, [this] { Gesture("Hi"); });
        return;
    }
    // Someone not yet hired stays invisible until the unlock event, which poses the character and
    // waves in place of the delayed greeting.
    Root->SetActive(false);
    Subscribe<UnlockHireEventArg>([this](const UnlockHireEventArg& e) {
        if (e.HireInfo != m_Hire) return;
        TakePose();
        BindComponent->Main_character_ad_skin->SetTrigger("Wave");
    });
}

void HRRoomHireChild::TakePose() {
    Root->SetActive(true);
    BindComponent->Main_character_ad_skin->SetInt("Sit", BindComponent->SitIndex);
    BindComponent->Main_character_ad_skin->SetInt("HIIndex", BindComponent->HiIndex);
}

// Each call schedules the next, so one call starts a chain: Hi, then LookGround after every 5 to
// 10 seconds, drawn afresh each time. A second call from outside would run a second chain beside
// it.
void HRRoomHireChild::Gesture(std::string_view trigger) {
    BindComponent->Main_character_ad_skin->SetTrigger(trigger);
    Tween::After(*this, Random::Range(ShortestIdle, LongestIdle), [this] { Gesture("LookGround"); });
}

void HRRoomEntity::OnShow(const UserData& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    Data = &userData.Get<HRRoomData>();
    Node().SetPosition(Data->Transform.Position);
    ShowHRInfo();
}

void HRRoomEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    ReferencePool::ReleaseIfHeld(Data);
}

void HRRoomEntity::ShowHRInfo() {
    const auto& hires = Lauch::World->WorldInfo->HRRoomInfo->HireInfoList;
    const auto places = Node().GetComponentsInChildren<HRUIRoomChildBind>(Search::All);
    Log::Info("HRInfoCount:{0},ChildBindsCount:{1}", hires.size(), places.size());
    // The room needs at least as many places as there are hires, since at(i) fails past the end.
    // Places left over get no character.
    for (size_t i = 0; i < hires.size(); ++i) AddChildEntity<HRRoomHireChild>(places.at(i)->Node(), hires[i]);
}

}  // namespace game
