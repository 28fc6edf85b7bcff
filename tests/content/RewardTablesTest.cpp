// What the features and the store take for granted in their tables; see docs/progression.md.
#include <set>

#include "content/ShippedTables.h"
#include "game/common/config/FeatureTables.h"
#include "game/common/config/RewardTables.h"
#include "game/shell/Tuning.h"
#include "world/model/LevelInfo.h"

namespace game {
namespace {

using enum RewardType;
using testing::ElementsAre;

// Checks that reward, level, mission, rank, hire, costume and store rows agree with each other and
// stay within what their features accept. The fixture turns a reward ID into its list of reward
// types, and the tests gather IDs from the other tables and hold those types against an allowed
// list. A reward ID with no row throws, which ends that test as failed, while a mismatch is
// recorded and the test goes on.
const std::vector<RewardType> Currencies = {Gold, Diamond, DressCoin};
const std::vector<RewardType> Grantable = {Gold,       Diamond,   DressCoin,  SpeedBuff, CapacityBuff,
                                           HireCapity, HireSpeed, EatSpeedUp, Dress,     ClearBotBuff};

class RewardTables : public ShippedTables {
protected:
    std::vector<RewardType> TypesOf(int rewardID) const {
        const auto row = std::ranges::find(m_Rewards, rewardID, &RewardConfigInfo::ID);
        if (row == m_Rewards.end()) throw Error(Format("There is no reward {0}.", rewardID));
        // Checked at the lookup, so whichever test resolves a reward also verifies that its counts
        // and types are equally long.
        EXPECT_EQ(row->CountList.size(), row->RewardTypeList.size()) << "reward " << rewardID;
        return row->RewardTypeList;
    }

    void ExpectOnly(const std::vector<RewardType>& allowed, const std::vector<int>& rewardIDs) const {
        for (const int id : rewardIDs) {
            // Each() holds for an empty list, so a reward that gives nothing has to be caught
            // apart.
            EXPECT_FALSE(TypesOf(id).empty()) << "reward " << id;
            EXPECT_THAT(TypesOf(id), testing::Each(testing::AnyOfArray(allowed))) << "reward " << id;
        }
    }

private:
    // Filled after the base class constructor has loaded the tables, which Rows() reads.
    const std::vector<RewardConfigInfo> m_Rewards = Rows<RewardConfigInfo>();
};

TEST_F(RewardTables, LevelsAndPassesGiveWhatTheirFormsCanShow) {
    // A world template has its own level pass, over the levels of the rows that its world is built from.
    for (int world = 1; world <= ShippedWorldTemplates; ++world) {
        SCOPED_TRACE(Format("world template {0}", world));
        const auto levels = RowsOf<LevelConfigInfo>(TableWorldOf(world));
        const auto pass = RowsOf<GatePassConfigInfo>(world);
        // The loop indexes levels by the pass's position, so unequal sizes must stop the test
        // here.
        ASSERT_EQ(pass.size(), levels.size());
        for (size_t i = 0; i < pass.size(); ++i) {
            const GatePassConfigInfo& row = pass[i];
            // Rows are paired by position, so both tables must list their levels in the same
            // order.
            EXPECT_EQ(row.Level, levels[i].Level);
            ExpectOnly({Gold, Diamond}, {levels[i].RewardID});
            ExpectOnly(Currencies,
                       {row.NormalRewardID, row.AdRewardID, row.DoubleRewardID, row.ManagerRewardID, row.CEORewardID});
        }
    }
}

TEST_F(RewardTables, TimedFeaturesCanBeClaimed) {
    const ChallengeConfigInfo challenge = Rows<ChallengeConfigInfo>().at(0);
    ExpectOnly(Grantable, challenge.RewardList);
    // The set drops repeats: rewards 4, 4, 7 leave two against three, and the check fails.
    EXPECT_EQ(std::set(challenge.RewardList.begin(), challenge.RewardList.end()).size(), challenge.RewardList.size());
    EXPECT_EQ(challenge.NeedIntegralList.size(), challenge.RewardList.size());
    EXPECT_EQ(challenge.GetTypeList.size(), challenge.RewardList.size());
    EXPECT_FALSE(Contains(challenge.GetTypeList, ChallengeGetRewardType::RMB));

    for (const auto& row : Rows<DeliveryConfigInfo>()) ExpectOnly(Grantable, {row.RewardID});

    const std::vector<int> missions = Rows<SpecialMissionConfigInfo>().at(0).RewardList;
    EXPECT_GE(missions.size(), 6u);
    ExpectOnly(Currencies, missions);
    ExpectOnly({Diamond, DressCoin}, Tuning().StoreTimeFreeRewardIDList);
}

TEST_F(RewardTables, RankChallengeHasARewardAndANameForEveryPlace) {
    const RankChallengeValueConifgInfo rules = Rows<RankChallengeValueConifgInfo>().at(0);
    EXPECT_GT(rules.RankValueReward, 0);
    EXPECT_GT(rules.Duration, 0);
    EXPECT_LE(rules.UnlockLevel, 11);
    ExpectOnly(Currencies, {rules.FirstIntegralRankRewardID});
    ExpectOnly(Currencies, rules.IntegralRankRewardIDList);

    int places = 0;
    for (const auto& row : Rows<RankChallengeConfigInfo>()) {
        // IDs must run 1, 2, 3 in row order; places ends as the number of rows.
        EXPECT_EQ(row.ID, ++places);
        ExpectOnly(Currencies, {row.RewardID});
    }
    // Taken from the start, so a listed name that equals it fails as a duplicate.
    std::set<std::string> names = {"Player"};
    for (const auto& row : Rows<NameConfigInfo>()) {
        EXPECT_TRUE(names.insert(row.EnglishName).second) << row.EnglishName;
        EXPECT_EQ(row.EnglishName.find_first_of("./\\"), std::string::npos) << row.EnglishName;
    }
    // "Player" counts as one of the names, so 50 places need 49 distinct rows.
    EXPECT_GE(std::ssize(names), places);
}

TEST_F(RewardTables, StaffAndCostumesCanAllBeHad) {
    const auto hires = Rows<HireConfigInfo>();
    EXPECT_EQ(hires.at(0).CostType, StoreCostType::Gold);
    EXPECT_EQ(hires.at(0).UnlockCost, 0) << "the guide makes the player hire it";
    int id = 0;
    for (const HireConfigInfo& row : hires) {
        EXPECT_EQ(row.ID, ++id);
        EXPECT_EQ(row.CapacityMaxLevel, row.MoveSpeedMaxLevel);
        EXPECT_EQ(row.IncomeMaxLevel, row.MoveSpeedMaxLevel);
        // The three maximum levels are equal, as checked above, and the list needs a cost for each
        // level of each: a maximum of 5 needs at least 15 entries.
        EXPECT_GE(std::ssize(row.LevelCostList), 3 * row.MoveSpeedMaxLevel);
    }

    const auto costumes = Rows<DressConfigInfo>();
    EXPECT_EQ(std::ranges::count(costumes, true, &DressConfigInfo::DefaultOwn), 1);
    id = 0;
    for (const DressConfigInfo& row : costumes) {
        EXPECT_EQ(row.ID, ++id);
        EXPECT_EQ(row.PrizeList.size(), row.DressGetTypeList.size()) << row.ID;
        // World may be among the ways to get a costume but not the sole one; an empty list fails
        // too.
        EXPECT_THAT(row.DressGetTypeList, testing::Contains(testing::Ne(GetDressType::World))) << row.ID;
    }
    EXPECT_EQ(id, 25);
}

TEST_F(RewardTables, StoreListsEveryOffer) {
    std::set<std::string> keys;
    for (const StoreConfigInfo& row : Rows<StoreConfigInfo>()) {
        SCOPED_TRACE(row.Arg);
        EXPECT_TRUE(keys.insert(row.Arg).second);
        EXPECT_NE(row.PrizeType, StoreCostType::Gold);
        if (row.Arg != "noads" && row.Arg != "hotvip") {
            EXPECT_THAT(TypesOf(row.RewardID), ElementsAre(Diamond));
            continue;
        }
        EXPECT_EQ(row.PrizeType, StoreCostType::RMB);
        if (row.Arg == "noads") {
            // The first type decides, and others may follow it; the VIP offer below must match its
            // whole list in order.
            EXPECT_EQ(TypesOf(row.RewardID).at(0), RemoveAdForever);
        } else {
            EXPECT_THAT(TypesOf(row.RewardID), ElementsAre(BoostForever, SpeedBuff, CapacityBuff, BoostOfflineReward));
        }
    }
    // The loop checks these two offers just when their rows exist, so their absence would
    // otherwise pass unnoticed.
    EXPECT_THAT(keys, testing::IsSupersetOf({"noads", "hotvip"}));
}

}  // namespace
}  // namespace game
