/*
 * Ties the columns of the timed features' tables to the fields of their rows. Each
 * `DescribeColumns` hands a column's name and the field for its value to `Fields`, as required or
 * optional. The quoted names are the link to the table data, so they keep their odd spellings even
 * if a field is renamed, and a new field gets no value from its table until it is listed here.
 */
#include "game/common/config/FeatureTables.h"

#include "engine/content/Fields.h"

namespace game {

void ChallengeConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("Duration", Duration);
    fields.Required("BuildorUpValue", BuildorUpValue);
    fields.Required("WatchADValue", WatchADValue);
    fields.Required("CompleteSpecialMissionValue", CompleteSpecialMissionValue);
    // These three lists are read side by side: the entries at index 0 together describe the first
    // tier, so they must stay equally long.
    fields.Required("NeedIntegralList", NeedIntegralList);
    fields.Required("RewardList", RewardList);
    fields.Required("GetTypeList", GetTypeList);
}

void DeliveryConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("RewardID", RewardID);
}

void NameConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("EnglishName", EnglishName);
}

void RankChallengeConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("RewardID", RewardID);
}

void RankChallengeValueConifgInfo::DescribeColumns(Fields& fields) {
    fields.Optional("RankValueReward", RankValueReward);
    fields.Optional("DrivePackValue", DrivePackValue);
    fields.Optional("DisturbingCustomerValue", DisturbingCustomerValue);
    fields.Optional("SpecialOrderValue", SpecialOrderValue);
    fields.Optional("Duration", Duration);
    fields.Optional("UnlockLevel", UnlockLevel);
    fields.Optional("FirstPlaceTargetMin", FirstPlaceTargetMin);
    fields.Optional("FirstPlaceTargetMax", FirstPlaceTargetMax);
    fields.Optional("LastPlaceTarget", LastPlaceTarget);
    fields.Optional("GrowthCurveExponent", GrowthCurveExponent);
    fields.Optional("FirstIntegralRankRewardID", FirstIntegralRankRewardID);
    fields.Optional("IntegralRankRewardIDList", IntegralRankRewardIDList);
}

void SpecialMissionConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("RewardList", RewardList);
}

}  // namespace game
