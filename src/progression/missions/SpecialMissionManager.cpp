/*
 * Runs a chain of missions, each with a type, a number of completions to reach and a reward.
 * Finished tasks come in through TryAddCompleteCount; claiming goes through GetMissionReward,
 * which pays and then lets NextMission set up the following one. Index, type and both counts are
 * saved values, while the unlock state is worked out anew by CheckIsUnlock. Changes to the mission
 * end in FireDataChanged, which sends listeners the whole state at once.
 */
#include "progression/missions/SpecialMissionManager.h"

#include "base/Random.h"
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/config/FeatureTables.h"
#include "progression/GameLinks.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {
namespace {

using enum SpecialMissionType;

// The chain begins with these, and goes on with draws from them.
constexpr std::array specialMissionTypes{WakeUpCustomer, VipCustomer, CompleteTakeOutOrder, VipCustomer,
                                         CompleteYoutubeOrder};
// One entry longer than the types, so at index 5 the type is already drawn while the count is
// still the fixed 3.
constexpr std::array CompleteCounts{2, 3, 3, 2, 2, 3};

// Gives the entry at the index while the list lasts, then a random one. Range leaves out its upper
// bound, so at() stays within the list. A value listed twice is drawn twice as often, as
// VipCustomer is, with 2 chances in 5.
template <class T, size_t Count>
T FixedOrDrawn(const std::array<T, Count>& choices, int index) {
    const int count = static_cast<int>(Count);
    return choices.at(index < count ? index : Random::Range(0, count));
}

}  // namespace

SpecialMissionManager* SpecialMissionManager::Create(IDataNode* parentNode) {
    auto* manager =
        DataNodeVariable::Create<SpecialMissionManager>(ConstClassValue::SpecialMissionManagerStr, parentNode);
    manager->Init();
    return manager;
}

void SpecialMissionManager::Init() {
    IsUnlock = BindableProperty<bool>::Create(false);
    CheckIsUnlock();
    const Ref<SpecialMissionConfigInfo> row = Lauch::DataTable->GetDataTableRow<SpecialMissionConfigInfo>(1);
    // GetMissionRewardID divides by the size of this list, so an empty one is refused here.
    if (!row || row->RewardList.empty()) throw Error("The SpecialMission table needs a row 1 with rewards.");
    rewardList = row->RewardList;
    MissionIndex = BindableIntSave::Create(ConstClassValue::SpecialMissionRewardIndexStr, 0, SelfDataNode());
    MissionType = BindableEnumSave<SpecialMissionType>::Create(ConstClassValue::SpecialMissionTypeStr,
                                                               specialMissionTypes[0], SelfDataNode());
    CurrentCompleteCount = BindableIntSave::Create(ConstClassValue::CurrentCompleteCountStr, 0, SelfDataNode());
    AllCompleteCount = BindableIntSave::Create(ConstClassValue::AllCompleteCountStr, CompleteCounts[0], SelfDataNode());
    // Reads every property, so it has to come after all of them are created.
    FireDataChanged();
}

void SpecialMissionManager::CheckIsUnlock() {
    // Overwrites whatever was set before, DebugUnlock included. Listeners of the mission event are
    // not told from here.
    IsUnlock->SetValue(
        !Lauch::App->IsFirstTest &&
        (links::HasSecondWorld() || links::HasOpened(*links::FirstWorldLevel(), LevelUnlockType::SpecialMission)));
}

void SpecialMissionManager::TryAddCompleteCount(SpecialMissionType completedType) {
    // A full count takes no more, so with a target of 2 a third completion is dropped and does not
    // carry over to the next mission.
    if (!IsUnlock->Value() || completedType != MissionType->Value() || CanGetReward()) return;
    CurrentCompleteCount->SetValue(CurrentCompleteCount->Value() + 1);
    FireDataChanged();
}

int SpecialMissionManager::GetMissionRewardID() const {
    // With 3 rewards, mission index 7 gives entry 1.
    return rewardList.at(MissionIndex->Value() % rewardList.size());
}

void SpecialMissionManager::GetMissionReward() {
    // The reward follows from the mission index, so it is granted before NextMission raises that
    // index.
    links::GrantReward(GetMissionRewardID());
    Lauch::Event->Fire(this, ChallengeAddIntegralEventArg::Create(ChallengeIntegralSource::CompleteSpecialMission));
    NextMission();
}

void SpecialMissionManager::NextMission() {
    const int index = MissionIndex->Value() + 1;
    MissionIndex->SetValue(index);
    MissionType->SetValue(FixedOrDrawn(specialMissionTypes, index));
    AllCompleteCount->SetValue(FixedOrDrawn(CompleteCounts, index));
    CurrentCompleteCount->SetValue(0);
    FireDataChanged();
}

void SpecialMissionManager::FireDataChanged() {
    Lauch::Event->Fire(
        this, SpecialMissionDataChangedEventArg::Create(IsUnlock->Value(), static_cast<int>(MissionType->Value()),
                                                        CurrentCompleteCount->Value(), AllCompleteCount->Value(),
                                                        MissionIndex->Value(), CanGetReward()));
}

void SpecialMissionManager::Clear() {
    DataNodeVariable::Clear();
    // Unlike the saved values, this one was not created under the data node, so it is released by
    // hand.
    ReferencePool::ReleaseIfHeld(IsUnlock);
}

}  // namespace game
