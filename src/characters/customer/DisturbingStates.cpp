/*
 * Holds a guest in place, asleep or on the phone, until enough waking time has gathered, then pays
 * the player and lets the guest go on. Disturb sets the shared waking time to zero and shows the
 * bubble. Tick compares that time with the total and, once it is reached, calls RewardPlayer and
 * then WakeUp, where the derived state picks what comes next: a caller returns to its queue, a
 * sleeper leaves.
 */
#include "characters/customer/DisturbingStates.h"

#include "characters/customer/QueueStates.h"
#include "characters/player/ClientCharacterEntity.h"
#include "engine/scene/Camera.h"
#include "game/common/goods/GoodInfo.h"
#include "game/shell/DataSystem.h"
#include "tarnikhost/events/EventComponent.h"
#include "world/WorldEntity.h"
#include "world/scene/TriggerComponent.h"
#include "world/views/LineUpChild.h"

namespace game::Customer {
namespace {

constexpr float RewardHeight = 2;
constexpr int RewardIconCount = 10;

}  // namespace

void DisturbingState::Disturb(SceneObject& bubble, Image& ring) {
    m_Arrow.Show(Owner().Node().Position());
    fsm->SetValue(WalkUpTime, 0.f);
    m_Bubble = &bubble;
    m_Ring = &ring;
    bubble.SetActive(true);
    ring.FillAmount = 1;
}

void DisturbingState::Tick(float) {
    const float time = fsm->GetValue<float>(WalkUpTime);
    // Tick reads the time and does not advance it. With a total of 4 and a time of 1 the ring
    // stands at 0.75.
    m_Ring->FillAmount = 1 - time / Lauch::App->AwakeSleepAllTime;
    if (time < Lauch::App->AwakeSleepAllTime) return;
    RewardPlayer();
    fsm->RemoveData(WalkUpTime);
    WakeUp();
}

void DisturbingState::Left() {
    m_Bubble->SetActive(false);
    m_Arrow.Hide();
}

void DisturbingState::RewardPlayer() {
    const double amount = Lauch::App->AwakeUpMoney;
    CurrentWorld().GoldData->AddCount(amount);
    Lauch::Event->Fire(this, RankChallengeAddIntegralEventArg::Create(RankChallengeIntegralSource::DisturbingCustomer));
    CountWaking();
    Lauch::PlayEffect(MoneyGetSound);
    Lauch::SystemSet->PlayVibrate(HapticPreset::Selection);

    const Vec3 overPlayer = ShownWorld().ClientCharacterEntity->Node().Position() + Axis::Up * RewardHeight;
    Lauch::Event->Fire(this, ShowUIGetGoldEventArg::Create(overPlayer, amount));
    // Without a main camera there is no screen point for the icons, so they are left out; the
    // money has been added by then.
    if (const Camera* camera = Camera::Main()) {
        Lauch::ShowGoldAction(GoodType::Gold, camera->WorldToScreenPoint(overPlayer), RewardIconCount);
    }
}

void CallPhoneState::Entered() {
    Disturb(*Bind().Phone, *Bind().Phoneprogress);
    Pose(Aniamtion_IsCallPhone, true);
    Bind().awalkCallPhotoTouch->Node().SetActive(true);
}

void CallPhoneState::WakeUp() {
    Pose(Aniamtion_IsCallPhone, false);
    LineUpChild& line = LineOf(Owner());
    line.RefreshLine();
    line.CallPhotoCustomer = nullptr;
    // This state does not listen for queue changes, so the slot is read anew here: a guest whose
    // slot has changed walks to it, another goes back to standing.
    RefreshLineIndex(Owner()) ? ChangeTo<GoLineState>() : ChangeTo<WaitLineState>();
}

void CallPhoneState::Left() {
    DisturbingState::Left();
    Bind().awalkCallPhotoTouch->Node().SetActive(false);
}

void SleepState::Entered() {
    Disturb(*Bind().Sleep, *Bind().Sleepprogress);
    Pose(Animation_IsSleep, true);
}

void SleepState::CountWaking() {
    Lauch::Event->Fire(this, SpecialMissionTaskCompletedEventArg::Create(SpecialMissionType::WakeUpCustomer));
}

void SleepState::WakeUp() {
    Pose(Animation_IsSleep, false);
    Pose(Animation_IsSit, false);
    ChangeTo<LeaveState>();
}

}  // namespace game::Customer
