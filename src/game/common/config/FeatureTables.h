// The rows of the timed features. Durations are in seconds.
#pragma once

#include "game/Prelude.h"
#include "game/common/ProgressionEnums.h"
#include "tarnikhost/tables/ConfigurationTable.h"

namespace game {

// Only row 1 is read. The three lists have an entry for each tier.
struct ChallengeConfigInfo : ConfigInfo {
    float Duration = 0;
    int BuildorUpValue = 0;
    int WatchADValue = 0;
    int CompleteSpecialMissionValue = 0;
    std::vector<int> NeedIntegralList;
    std::vector<int> RewardList;
    std::vector<ChallengeGetRewardType> GetTypeList;

    void DescribeColumns(Fields& fields) override;
};

// One order of a delivery round.
struct DeliveryConfigInfo : ConfigInfo {
    int RewardID = 0;

    void DescribeColumns(Fields& fields) override;
};

// A rival's name.
struct NameConfigInfo : ConfigInfo {
    std::string EnglishName;

    void DescribeColumns(Fields& fields) override;
};

// The reward of the place that is its id.
struct RankChallengeConfigInfo : ConfigInfo {
    int RewardID = 0;

    void DescribeColumns(Fields& fields) override;
};

// Only row 1 is read.
struct RankChallengeValueConifgInfo : ConfigInfo {
    int RankValueReward = 0;
    int DrivePackValue = 0;
    int DisturbingCustomerValue = 0;
    int SpecialOrderValue = 0;
    float Duration = 0;
    int UnlockLevel = 8;
    int FirstPlaceTargetMin = 10000;
    int FirstPlaceTargetMax = 13000;
    int LastPlaceTarget = 1000;
    float GrowthCurveExponent = 0.9f;
    int FirstIntegralRankRewardID = 0;
    std::vector<int> IntegralRankRewardIDList;

    void DescribeColumns(Fields& fields) override;
};

// Only row 1 is read.
struct SpecialMissionConfigInfo : ConfigInfo {
    std::vector<int> RewardList;

    void DescribeColumns(Fields& fields) override;
};

class ChallengeConfig : public BaseConfigurationTable<ChallengeConfigInfo> {};
class DeliveryConfig : public BaseConfigurationTable<DeliveryConfigInfo> {};
class NameConfig : public BaseConfigurationTable<NameConfigInfo> {};
class RankChallengeConfig : public BaseConfigurationTable<RankChallengeConfigInfo> {};
class RankChallengeValueConifg : public BaseConfigurationTable<RankChallengeValueConifgInfo> {};
class SpecialMissionConfig : public BaseConfigurationTable<SpecialMissionConfigInfo> {};

}  // namespace game
