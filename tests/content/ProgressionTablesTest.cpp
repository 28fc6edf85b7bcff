// The rules of docs/progression.md. The game does not check them: a table that breaks one leaves the player stuck.
#include <map>
#include <set>

#include "content/ShippedTables.h"
#include "tarnikhost/tables/FrameworkTables.h"

namespace game {
namespace {

using Step = GameEventConfigInfo;
using Kind = GameEventType;
using enum ModuleType;

// What SureExp() counts for a building step and for the one sure choice at a station.
// MostExpWithout() adds 1 to it for a special choice.
constexpr int StepExp = 3;
constexpr int LastLevel = 11;

// Runs each test once per world, on that world's rows. The steps form a tree in which each names
// its parent in UnlockGameEventID, and nearly every rule here asks whether one step lies on
// another's way back to the root. Steps are compared by address, so they must be references into
// m_Steps: a copy would never be found among the ancestors.
class Progression : public ShippedTables, public testing::WithParamInterface<int> {
protected:
    // Throws, with the step's description, if there is none.
    const Step& StepFor(Kind kind, ModuleType station, int id = 1) const {
        // The first matching row wins, so a second step for the same station would go unseen here.
        // EveryStationHasItsStepsAndPrices catches that for unlocks by comparing the totals.
        for (const Step& step : m_Steps) {
            if (step.GameEventType == kind && step.ModuleType == station && step.UserData == id) return step;
        }
        throw Error(Format("There is no {0} step for {1} {2}.", kind, station, id));
    }

    const Step& UnlockOf(ModuleType station, int id = 1) const { return StepFor(Kind::Unlock, station, id); }

    // Nearest first.
    std::vector<const Step*> Ancestors(const Step& step) const {
        std::vector<const Step*> line;
        // Climbs from parent to parent until a step has 0 as its parent. The step itself is not
        // part of the line, so the root's line is empty.
        for (int id = step.UnlockGameEventID; id != 0; id = line.back()->UnlockGameEventID) {
            const auto parent = std::ranges::find(m_Steps, id, &Step::ID);
            // The size check ends a circle of steps. Among three steps, a line that has grown to
            // four must have met one of them twice, and this throws instead of climbing forever.
            if (parent == m_Steps.end() || line.size() > m_Steps.size()) {
                throw Error(Format("Step {0} does not lead back to the first step.", step.ID));
            }
            line.push_back(&*parent);
        }
        return line;
    }

    // False for a step and itself, since a step is not among its own ancestors.
    bool Precedes(const Step& first, const Step& second) const { return Contains(Ancestors(second), &first); }

    // How many stations of a kind that deal in an item are sure to stand when a step starts.
    int BuiltBefore(const Step& step, ModuleType station, ProduceItemType item) const {
        // A station on another branch does not count, even if players usually build it earlier. A
        // station without an unlock step throws.
        return static_cast<int>(std::ranges::count_if(m_Stations, [&](const UnlockModuleConfigInfo& row) {
            return row.ModuleType == station && row.ProduceItemType == item &&
                   Precedes(UnlockOf(station, row.ModuleID), step);
        }));
    }

    // A choice that is skipped is lost, so only one for each station can be counted on.
    static int SureExp(const Step& step) {
        // Building anything but an area counts 3, and so does a Level step. Level2 and all other
        // kinds count 0.
        const bool builds = step.GameEventType == Kind::Unlock && step.ModuleType != Area;
        return builds || step.GameEventType == Kind::Level ? StepExp : 0;
    }

    int SureExpBefore(const Step& step) const {
        int exp = 0;
        for (const Step* earlier : Ancestors(step)) exp += SureExp(*earlier);
        return exp;
    }

    // With everything else bought, and every special choice taken.
    int MostExpWithout(const Step& skipped) const {
        // The upper bound that matches SureExp(). Leaving a step out also leaves out all that can
        // only follow it. For one station with a Level and a Level2 step this counts 3 + 4 + 4 =
        // 11, where the sure sum is 3 + 3 + 0 = 6.
        int exp = 0;
        for (const Step& step : m_Steps) {
            if (&step == &skipped || Precedes(skipped, step)) continue;
            const bool isChoice = step.GameEventType == Kind::Level || step.GameEventType == Kind::Level2;
            exp += isChoice ? StepExp + 1 : SureExp(step);
        }
        return exp;
    }

    // Each row holds the experience that ends its level, so reaching level 5 takes the value in
    // the row of level 4, at index 3. Level 1 needs none, and a level beyond the table makes at()
    // throw.
    int ExpToReach(int level) const { return level == 1 ? 0 : m_Levels.at(level - 2).upgradeExp; }

    // Returns the first row that lists the feature. That is the lowest level, given the ascending
    // rows that LevelsAreWithinReachAndOpenFeaturesInTime checks.
    int LevelThatOpens(LevelUnlockType feature) const {
        for (const LevelConfigInfo& row : m_Levels) {
            if (Contains(row.UnlockList, feature)) return row.Level;
        }
        throw Error(Format("No level opens {0}.", feature));
    }

    // Constant for the whole test, which keeps the pointers that Ancestors() returns valid.
    const std::vector<Step> m_Steps = RowsOf<Step>(GetParam());
    const std::vector<UnlockModuleConfigInfo> m_Stations = RowsOf<UnlockModuleConfigInfo>(GetParam());
    const std::vector<LevelConfigInfo> m_Levels = RowsOf<LevelConfigInfo>(GetParam());
};

TEST_P(Progression, StartingMoneyBuysAWorkingRestaurantAndNothingElse) {
    // The root has to be the first row of the table. Its UserData is the starting money that the
    // costs are held against below.
    const Step& root = m_Steps.at(0);
    EXPECT_EQ(root.GameEventType, Kind::CollectInitGold);
    EXPECT_EQ(root.ModuleType, None);

    const Step& desk = UnlockOf(CashierDesk);
    const Step& table = UnlockOf(DiningTable);
    EXPECT_TRUE(Precedes(UnlockOf(Door), desk));
    EXPECT_EQ(BuiltBefore(desk, Produce, ProduceItemType::Pizza), 1);
    // Guests come once the desk stands, so the table follows it at once, while the first walks in.
    EXPECT_EQ(table.UnlockGameEventID, desk.ID);

    // Adds up what does not come after the desk, the desk included because it does not precede
    // itself. The table does come after it and so has to be named.
    double cost = 0;
    for (const UnlockModuleConfigInfo& row : m_Stations) {
        const Step& step = UnlockOf(row.ModuleType, row.ModuleID);
        if (&step == &table || !Precedes(desk, step)) cost += row.UnlockCost;
    }
    EXPECT_LE(cost, root.UserData);

    for (const Step& step : m_Steps) {
        if (&step == &root) continue;
        EXPECT_TRUE(Precedes(root, step)) << step.ID;
        // A step must either be a building on the way to the desk, the desk included, or come
        // after the desk. A side branch open earlier could take the starting money and leave the
        // restaurant unfinished.
        const bool opensUp = step.GameEventType == Kind::Unlock && (&step == &desk || Precedes(step, desk));
        EXPECT_TRUE(opensUp || Precedes(desk, step)) << step.ID;
    }
}

TEST_P(Progression, EveryStepCanBeFinished) {
    const std::vector<ModuleType> levelled = {CashierDesk, Produce, DiningTable, DriveThru, PackageTable};
    // The kinds of station at which each kind of step can be done. Unlock is missing because the
    // loop leaves before it looks here.
    const std::map<Kind, std::vector<ModuleType>> pairs = {
        {Kind::CollectInitGold, {None}},
        {Kind::Level, levelled},
        {Kind::Level2, levelled},
        {Kind::Work, {CashierDesk, DriveThru, PackageTable}},
        {Kind::PutOut, {CashierDesk, DriveThru, PackageTable, PickUpRoom, TrashCan}},
        {Kind::GetItem, {Produce, PackageTable, DiningTable}},
        {Kind::Observe, {Area}},
        {Kind::OpenDiamond, {None}},
    };
    // The empty key is added so that a step without a text passes.
    std::set<std::string> texts = {""};
    for (const LanguageConfigInfo& row : Rows<LanguageConfigInfo>()) texts.insert(row.Key);

    for (const Step& step : m_Steps) {
        SCOPED_TRACE(step.ID);
        const Kind kind = step.GameEventType;
        EXPECT_TRUE(texts.contains(step.GameEventName)) << step.GameEventName;
        if (kind == Kind::Unlock) continue;

        // A kind that is not in the map fails here. The contains() has to come first, as at()
        // would throw.
        EXPECT_TRUE(pairs.contains(kind) && Contains(pairs.at(kind), step.ModuleType));
        // None and TrashCan have no unlock step to ask for. Observe is exempt because it comes
        // before its area is unlocked, not after.
        if (step.ModuleType != None && step.ModuleType != TrashCan && kind != Kind::Observe) {
            EXPECT_TRUE(Precedes(UnlockOf(step.ModuleType, step.UserData), step));
        }
        if (kind == Kind::Level2) {
            EXPECT_TRUE(Precedes(StepFor(Kind::Level, step.ModuleType, step.UserData), step));
        } else if (kind == Kind::PutOut) {
            // Only the nearest ancestor counts: the player must have been told to fetch something
            // in the step directly before putting it out.
            EXPECT_EQ(Ancestors(step).at(0)->GameEventType, Kind::GetItem);
        }
    }
}

TEST_P(Progression, EveryStationHasItsStepsAndPrices) {
    // Each row below must also find its own unlock step, or UnlockOf() throws. With equal totals,
    // no step is left over for a station that does not exist or is already covered.
    EXPECT_EQ(std::ranges::count(m_Steps, Kind::Unlock, &Step::GameEventType), std::ssize(m_Stations));
    std::map<ModuleType, int> counts;
    for (const UnlockModuleConfigInfo& row : m_Stations) {
        SCOPED_TRACE(Format("{0} {1}", row.ModuleType, row.ModuleID));
        // The IDs of each kind must run 1, 2, 3 in table order, since a new entry in the map
        // starts at 0.
        EXPECT_EQ(row.ModuleID, ++counts[row.ModuleType]);
        const Step& unlock = UnlockOf(row.ModuleType, row.ModuleID);
        if (row.ModuleType == Area) {
            const Step& observe = StepFor(Kind::Observe, Area, row.ModuleID);
            EXPECT_TRUE(Precedes(observe, unlock));
            // The sign of area 1 names level 2, that of area 2 level 3. The level must be within
            // reach without the area itself, or the player could never open it.
            EXPECT_GE(MostExpWithout(unlock), ExpToReach(row.ModuleID + 1)) << "its sign names that level";
            // Areas open one after another: the look at an area comes only after the one before it
            // is unlocked.
            EXPECT_TRUE(row.ModuleID == 1 || Precedes(UnlockOf(Area, row.ModuleID - 1), observe));
        } else if (Contains(std::array{CashierDesk, Produce, DiningTable, DriveThru, PackageTable}, row.ModuleType)) {
            std::vector<int> levels;
            for (const LevelModuleConfigInfo& price : Rows<LevelModuleConfigInfo>()) {
                if (price.ModuleType == row.ModuleType && price.ModuleID == row.ModuleID) levels.push_back(price.Lv);
            }
            // Exactly one price for each of the levels 0 and 1, in that order. A missing, doubled
            // or further row fails.
            EXPECT_THAT(levels, testing::ElementsAre(0, 1));
        }
    }
    EXPECT_FALSE(counts.contains(TrashCan));
    // Has to stand before the lines below: reading counts[...] for a missing kind would add it and
    // change the size.
    EXPECT_EQ(counts.size(), 12u) << "every other kind of station";
    EXPECT_GE(counts[DiningTable], GetParam() == 1 ? 12 : 16);
    EXPECT_GE(counts[Produce], 3);
    EXPECT_GE(counts[Area], GetParam() == 1 ? 5 : 7);
    EXPECT_LE(counts[Area], 7);
    EXPECT_EQ(counts[CashierDesk], 2);
    // Both references point into m_Steps, so comparing their addresses compares their places in
    // the table.
    EXPECT_LT(&UnlockOf(CashierDesk, 1), &UnlockOf(CashierDesk, 2)) << "spawners take them by their order";
}

TEST_P(Progression, NothingComesBeforeWhatItNeeds) {
    using enum ProduceItemType;
    const Step& drinksDesk = UnlockOf(CashierDesk, 2);
    EXPECT_GE(BuiltBefore(drinksDesk, Produce, FruitJuice), 1);
    EXPECT_GE(BuiltBefore(drinksDesk, DiningTable, FruitJuice), 1);
    // Counts only the experience that no player can miss, so level 5 is certain by the time this
    // desk is offered.
    EXPECT_GE(SureExpBefore(drinksDesk), ExpToReach(5));

    EXPECT_TRUE(Precedes(StepFor(Kind::GetItem, DiningTable), UnlockOf(Hr)));
    EXPECT_TRUE(Precedes(UnlockOf(Hr), UnlockOf(PackageTable)));
    EXPECT_TRUE(Precedes(UnlockOf(PackageTable), UnlockOf(DriveThru)));
    EXPECT_TRUE(Precedes(UnlockOf(Area), UnlockOf(UpgradeOffice)));
    for (const UnlockModuleConfigInfo& row : m_Stations) {
        if (row.ModuleType != Produce) continue;
        // The first two machines make pizza and all later ones juice.
        EXPECT_EQ(row.ProduceItemType, row.ModuleID < 3 ? Pizza : FruitJuice) << "their sounds go by id";
        EXPECT_TRUE(row.ProduceItemType == Pizza || Precedes(UnlockOf(Hr), UnlockOf(Produce, row.ModuleID)));
    }
    // StepFor() throws when there is no such step, so this checks only that it exists.
    EXPECT_NO_THROW(StepFor(Kind::Level2, CashierDesk)) << "it opens the challenge";
}

TEST_P(Progression, LevelsAreWithinReachAndOpenFeaturesInTime) {
    using enum LevelUnlockType;
    // Stops the test if the count is wrong, because the loop indexes the rows without a check.
    ASSERT_EQ(std::ssize(m_Levels), LastLevel);
    for (int level = 1; level <= LastLevel; ++level) {
        EXPECT_EQ(m_Levels[level - 1].Level, level);
        // Each threshold must be higher than the one before, and the first higher than 0. A level
        // with an equal threshold would be passed in the same moment it was reached.
        EXPECT_GT(m_Levels[level - 1].upgradeExp, ExpToReach(level));
    }
    int sureExp = 0;
    for (const Step& step : m_Steps) sureExp += SureExp(step);
    // The last level must be within reach of a player who takes no special choice at all.
    EXPECT_GE(sureExp, ExpToReach(LastLevel));

    // The first level-up is not met before the guests have a second table to sit at.
    EXPECT_LT(MostExpWithout(UnlockOf(DiningTable, 2)), ExpToReach(2));
    EXPECT_LE(LevelThatOpens(Map), 4);
    // Even the most experience to be had without the second table is too little, so special orders
    // cannot open before it is built. The next line holds the special missions back in the same
    // way until the upgrade office stands.
    EXPECT_LT(MostExpWithout(UnlockOf(DiningTable, 2)), ExpToReach(LevelThatOpens(SpecialOrder)));
    EXPECT_LT(MostExpWithout(UnlockOf(UpgradeOffice)), ExpToReach(LevelThatOpens(SpecialMission)));
    EXPECT_LE(LevelThatOpens(SpecialOrder), LevelThatOpens(SpecialMission));
    EXPECT_LE(LevelThatOpens(DisturbingCustomer), LevelThatOpens(SpecialMission));
    EXPECT_NO_THROW(LevelThatOpens(CleanBot));
}

// The values are world IDs and reach the fixture through GetParam(). The rules are checked for
// these two worlds only.
INSTANTIATE_TEST_SUITE_P(Worlds, Progression, testing::Values(1, 2));

}  // namespace
}  // namespace game
