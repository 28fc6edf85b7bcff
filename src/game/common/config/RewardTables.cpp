/*
 * Ties the columns of the reward, store, sign-in and costume tables to their row fields, each
 * marked as required or optional. The quoted names must match the table data, whatever the fields
 * are called.
 */
#include "game/common/config/RewardTables.h"

#include "engine/content/Fields.h"

namespace game {

void RewardConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("RewardTypeList", RewardTypeList);
    // Optional although the types are required, so a reader should not count on an amount for each
    // type.
    fields.Optional("CountList", CountList);
    fields.Optional("Img", Img);
    fields.Optional("Remark", Remark);
}

void StoreConfigInfo::DescribeColumns(Fields& fields) {
    fields.Optional("Prize", Prize);
    fields.Required("PrizeType", PrizeType);
    fields.Required("RewardID", RewardID);
    fields.Optional("Img", Img);
    fields.Optional("Content", Content);
    fields.Required("Arg", Arg);
}

void SignInConfigInfo::DescribeColumns(Fields& fields) {
    fields.Optional("SigninDay", SigninDay);
    fields.Optional("RewardID", RewardID);
}

void DressConfigInfo::DescribeColumns(Fields& fields) {
    fields.Optional("DressType", DressType);
    fields.Optional("DefaultOwn", DefaultOwn);
    fields.Optional("DressGetTypeList", DressGetTypeList);
    // Runs parallel to `DressGetTypeList`: the price at index 1 belongs to the second way to
    // obtain the costume.
    fields.Optional("PrizeList", PrizeList);
    fields.Optional("DressRarity", DressRarity);
    fields.Optional("DressAblityType", DressAblityType);
    fields.Optional("DressAblityValue", DressAblityValue);
    fields.Optional("UserData", UserData);
}

}  // namespace game
