// The rows of what can be won or bought. Every `RewardID` names a row of the reward table.
#pragma once

#include "game/Prelude.h"
#include "game/common/ProgressionEnums.h"
#include "game/common/RewardEnums.h"
#include "tarnikhost/tables/ConfigurationTable.h"

namespace game {

struct RewardConfigInfo : ConfigInfo {
    std::vector<RewardType> RewardTypeList;
    std::vector<double> CountList;
    std::string Img;
    std::string Remark;

    void DescribeColumns(Fields& fields) override;
};

struct StoreConfigInfo : ConfigInfo {
    double Prize = 0;
    StoreCostType PrizeType{};
    int RewardID = 0;
    std::string Img;
    std::string Content;
    std::string Arg;  // the product key

    void DescribeColumns(Fields& fields) override;
};

// One day of the sign-in cycle.
struct SignInConfigInfo : ConfigInfo {
    int SigninDay = 0;
    int RewardID = 0;

    void DescribeColumns(Fields& fields) override;
};

// One costume.
struct DressConfigInfo : ConfigInfo {
    game::DressType DressType{};
    bool DefaultOwn = false;
    std::vector<GetDressType> DressGetTypeList;
    std::vector<double> PrizeList;  // for each way to obtain it
    game::DressRarity DressRarity{};
    game::DressAblityType DressAblityType{};
    float DressAblityValue = 0;
    int UserData = 0;

    void DescribeColumns(Fields& fields) override;
};

class RewardConfig : public BaseConfigurationTable<RewardConfigInfo> {};
class StoreConfig : public BaseConfigurationTable<StoreConfigInfo> {};
class SignInConfig : public BaseConfigurationTable<SignInConfigInfo> {};
class DressConfig : public BaseConfigurationTable<DressConfigInfo> {};

}  // namespace game
