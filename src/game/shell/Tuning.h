// The figures that tune the game, with their defaults. The start scene may replace any of them.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/Prelude.h"

namespace game {

struct Tuning {
    // Sounds of buttons that name none.
    std::string BtnClockSoundName = "btnClick";
    std::string BtnCloseSoundName = "btnClick";

    // The restaurant.
    double FoodInitMoney = 5;
    int BuildExp = 3;
    float ItemRadius = 10;
    float moneyKuangWidthScale = 1.2f;
    float moneyKuangLengthScale = 1.2f;

    // Guests: chances from 0 to 1, times in seconds.
    float ShowVipCustomer = 0.01f;
    float SleepCustomerProbability = 0.05f;
    float PhotoCustomerProbability = 0.01f;
    float AwakeSleepAllTime = 2;
    double AwakeUpMoney = 50;
    float GoToiletProbability = 0.2f;
    float ToToiletTime = 5;

    // Staff. A nap lasts between the two bounds, whichever is larger.
    float HireInitMoveSpeed = 2;
    float HireSleepPossibility = 0.05f;
    float SleepMinTime = 20;
    float SleepMaxTime = 10;
    float HireWakeUpTime = 2;

    // Buffs, rewards and timed features.
    float SpeedupRatio = 1.8f;
    float CapacityRatio = 1.8f;
    float AdRewardBuffTime = 180;
    float AdRobotTime = 180;
    float SpecialOrderIntervalTime = 200;
    float SpecialOrderADRatio = 5;
    float DeliveryDuration = 172800;
    std::vector<int> StoreTimeFreeRewardIDList = {66, 67, 68, 69};
    float StoreTimeFreeRewardTime = 72000;

    // The close-up when the door opens.
    float UnlockDoorCameraOrthograpSize = 5;
    Vec3 UnlockDoorCameraAngle = {27, 203, 0};

    // Features that can be switched off.
    bool IsOpenRankChallenge = true;
    bool IsOpenChallenge = true;
    bool IsOpenDelivery = true;
    bool IsOpenSpecialMission = true;
    bool HasOpenADTick = false;

    // Switches for trying things out. A custom count of 0 means ten times the usual.
    bool CancelGuide = false;
    bool CustomCapacity = false;
    int CapacityMaxCount = 0;
    bool CustomProduce = false;
    int ProduceMaxCount = 0;
    bool TurnOffCarSound = false;
    bool DontShowVIPUI = false;
    bool DefaultStartRankChanllenge = false;
    bool IsFirstTest = false;
    int TestOpenNextLevel = 2;

    void DescribeTuning(Fields& fields);
};

}  // namespace game
