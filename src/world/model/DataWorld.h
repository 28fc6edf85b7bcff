// Every world that was reached, the one being played, and the features that span them all.
#pragma once

#include "tarnik/data/Data.h"
#include "tarnikhost/events/EventSubscriber.h"
#include "world/model/WorldInfo.h"

namespace game {

class ChallengeManager;
class DeliveryManager;
class RankChallengeManager;
class SpecialMissionManager;
class TimeFreeInfo;
struct ChallengeAddIntegralEventArg;
struct RankChallengeAddIntegralEventArg;
struct SpecialMissionTaskCompletedEventArg;

class DataWorld : public Data, public Subscribing {
public:
    Ref<BindableIntSave> MaxWorldID;
    Ref<BindableProperty<int>> CurrentWorldID;
    // Empty until the first EnterWorld.
    Ref<game::WorldInfo> WorldInfo;

    // Rest popups shown: ever, and in this run.
    Ref<BindableIntSave> ShowUIRestTotalTimes;
    int ShowUIRestTimes = 0;

    // Bought in the store.
    Ref<BindableBoolSave> IsDoubleCapacity;
    Ref<BindableBoolSave> IsDoubleSpeed;
    Ref<BindableBoolSave> IsDoubleReward;
    Ref<BindableBoolSave> IsDoubleOfflineReward;
    Ref<game::TimeFreeInfo> TimeFreeInfo;

    // Each is empty if the tuning switches it off.
    Ref<game::SpecialMissionManager> SpecialMissionManager;
    Ref<game::ChallengeManager> ChallengeManager;
    Ref<game::RankChallengeManager> RankChallengeManager;
    Ref<game::DeliveryManager> DeliveryManager;

    // Units a second: guests, robots and cars.
    float GetCustomMoveSpeed() const { return 3; }
    float GetCleanSpeed() const { return 2; }
    float GetCarMoveSpeed() const { return 6; }

    // Empty for a world that was not reached.
    Ref<game::WorldInfo> GetWorldInfo(int worldID) const;
    void EnterWorld(int worldID);
    void AddNewWorld();

    void Init() override;
    void Load() override;
    void Shutdown() override {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void KeepMaxWorldOnTheMap();
    void BuildWorlds();
    void CreateManagers();
    void OnRankChallengeAddIntegral(const RankChallengeAddIntegralEventArg& e);
    void OnChallengeAddIntegral(const ChallengeAddIntegralEventArg& e);
    void OnShowWatchADSuccess() { ScoreChallenge(ChallengeIntegralSource::WatchAD); }
    void OnSpecialMissionTaskCompleted(const SpecialMissionTaskCompletedEventArg& e);
    void ScoreChallenge(ChallengeIntegralSource source);
};

}  // namespace game
