#include <span>

#include "engine/canvas/Label.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/GameEvents.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/config/WorldTables.h"
#include "game/common/goods/DataGood.h"
#include "playtest/Autoplayer.h"
#include "progression/GameLinks.h"
#include "progression/guide/GuideUIEntity.h"
#include "support/GameTest.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIDiamondGuide.h"
#include "ui/guide/UIGuideSpecialOrder.h"
#include "ui/guide/UIGuideTip.h"
#include "ui/level/UILevelReward.h"
#include "world/WorldEntity.h"
#include "world/money/MoneyKuangChild.h"
#include "world/stations/CashierDeskEntityChild.h"
#include "world/stations/DiningTableEntityChild.h"
#include "world/stations/PackageTableEntityChild.h"
#include "world/stations/TrashCanEntityChild.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class Guide : public support::GameTest {
protected:
    static Ref<GuideUIEntity> Arrow() {
        return Lauch::Entity->GetEntity<GuideUIEntity>([](GuideUIEntity& each) { return each.Node().IsActiveSelf(); });
    }
    static void Pause(bool paused) { Lauch::Event->FireNow({}, ChangeGuideStateEventArg::Create(paused)); }
    static GameEventInfo& Step(GameEventType type, ModuleType station = ModuleType::None) {
        return *World().FirstGameEvent(type, station);
    }
    // By the map, in a save that has that world open, from its start.
    void TravelTo(int worldID) {
        Lauch::World->MaxWorldID->SetValue(worldID);
        Restart();
        playtest::Autoplayer(Game()).PlayToWorld(worldID);
    }
};

// The starting money heaps up higher than the arrow hangs over a station, in world 2 and on higher still: the arrow
// stands over the notes rather than in them.
TEST_F(Guide, ArrowStandsOverTheStartingMoney) {
    for (const int worldID : {1, 2}) {
        if (worldID > 1) TravelTo(worldID);
        const MoneyKuangChild& pile = *WorldEntity::Current()->GetEntityChild<MoneyKuangChild>();
        Frames(2);
        ASSERT_TRUE(Arrow()) << worldID;
        const Vec3 over = Arrow()->Node().Position() - pile.Root->Position();
        EXPECT_TRUE(Coincide(over * Vec3(1, 0, 1), Vec3(0))) << worldID;
        EXPECT_GE(over.y, 2) << worldID;
        EXPECT_GE(over.y, pile.Root->GetComponent<BoxCollider>()->DrawnHeight + 0.5f) << worldID;
    }
}

TEST_F(Guide, StepWaitsOutAPauseAndThenHandsOverToTheNext) {
    const Vec3 pile = WorldEntity::Current()->GetEntityChild<MoneyKuangChild>()->Root->Position();
    Frames(2);
    EXPECT_TRUE(Coincide(Arrow()->Node().Position() * Vec3(1, 0, 1), pile * Vec3(1, 0, 1)));

    Pause(true);
    WorldEntity::Current()->PlayerNode()->SetPosition(pile);
    Play(8s);
    EXPECT_FALSE(Arrow());
    EXPECT_TRUE(Step(GameEventType::CollectInitGold).IsRunning());

    Pause(false);
    Play(200ms);
    EXPECT_EQ(Arrow()->gameEventType, "Unlock|Door");
}

TEST_F(Guide, StepFinishedFromOutsideTakesItsArrowAway) {
    Frames(2);
    Step(GameEventType::CollectInitGold).CurrentPrgress->SetValue(GameEventProgress::Finish);
    Frames(3);
    EXPECT_FALSE(Arrow());
}

// It waits for rewards that fly to their counters, such as those of the level that brought it, which would be drawn
// over it.
TEST_F(Guide, DiamondGiftComesBackUntilItIsClaimed) {
    const auto diamonds = [] { return Lauch::PlayerData->GetGoodInfo(GoodType::Diamond)->Count(); };
    const double before = diamonds();
    Lauch::Event->Fire(nullptr, ShowFlyGoodEffectEventArg::Create(GoodType::Gold, Vec2(375, 667), Vec2(375, 1300), 5));
    Play(100ms);
    Step(GameEventType::OpenDiamond).StartGameEvent();
    Play(300ms);
    EXPECT_FALSE(Lauch::UI->GetUIForm<UIDiamondGuide>()) << "over the flying money";
    Lauch::UI->OpenUIForm<UILevelReward>();
    Play(1s);
    EXPECT_FALSE(Lauch::UI->GetUIForm<UIDiamondGuide>()) << "over the level's rewards";
    Lauch::UI->CloseUIForm<UILevelReward>();
    Play(1s);
    ASSERT_TRUE(Lauch::UI->GetUIForm<UIDiamondGuide>());
    Lauch::UI->CloseUIForm<UIDiamondGuide>();
    Play(1s);
    ListenToSounds();
    Tap("ClaimButton");
    Play(1s);
    EXPECT_EQ(TimesHeard("GetReward"), 1);
    EXPECT_EQ(diamonds(), before + 3);
    EXPECT_TRUE(Step(GameEventType::OpenDiamond).IsFinished());
    EXPECT_FALSE(Lauch::UI->GetUIForm<UIDiamondGuide>());
}

TEST_F(Guide, SecondDialogWaitsForTheFirstAndBothLetGoOfCameraAndGuide) {
    for (const char* title : {"First", "Second"}) {
        Lauch::UI->OpenUIForm<UIGuideSpecialOrder>(
            ShowTakeOutSpecialData::Create(*WorldEntity::Current()->PlayerNode(), title, "", "OK"));
    }
    for (const char* title : {"First", "Second"}) {
        Play(2s);
        EXPECT_EQ(Lauch::UI->GetUIForm<UIGuideSpecialOrder>()->BindComponent->lb_title->Text(), title);
        EXPECT_FALSE(Arrow());
        EXPECT_FALSE(Lauch::Cinema->CanMove());
        Tap("btn_ok");
    }
    EXPECT_TRUE(PlayUntil([] { return Lauch::Cinema->CanMove() && Arrow(); }, 5s));
}

TEST_F(Guide, LeadsANewPlayerToAnEarlySaleAndToLevelTwo) {
    playtest::Autoplayer player(Game());
    player.PlayUntil([] { return Step(GameEventType::Work, ModuleType::CashierDesk).IsFinished(); });
    EXPECT_LT(Game().Time(), 90);
    player.PlayToLevel(2);
    EXPECT_LT(Game().Time(), 300);
}

// Strangers served late: once their first pizzas lay on the counter the guide sent them back to the oven, while the
// first guest stood at the till. Guests come as soon as the desk stands, so the first is there by then, or nearly,
// and the yellow ring by the till is the next place that the guide points at.
TEST_F(Guide, PointsAtTheTillOnceTheFirstFoodLiesOnTheCounter) {
    for (const int worldID : {1, 2}) {
        SCOPED_TRACE(Format("world {0}", worldID));
        if (worldID > 1) TravelTo(worldID);
        playtest::Autoplayer player(Game(), playtest::Spending::ByTheGuide);
        GameEventInfo& stocking = Step(GameEventType::PutOut, ModuleType::CashierDesk);
        player.PlayUntil([&] { return stocking.IsFinished(); });
        const double stocked = Game().Time();
        player.PlayUntil([] { return Arrow(); });
        EXPECT_EQ(Arrow()->gameEventType, "Work|CashierDesk");
        EXPECT_LT(Game().Time() - stocked, 3);
    }
}

// A table's first guests eat only once it is full, and the arrow over the till asks for serving only once: a player
// who went only where the arrow pointed once served the first guest, and then waited for ever with no arrow while it
// sat alone at its table. Nor did the arrows lead on for one who, on his way to the oven, took the first table's
// plates to the bin before he was asked to: the step waited for that table to be left dirty again, and nobody was asked
// to serve the guests who would sit there. In every world the guide's own arrows lead to the next level and on to the
// third table.
TEST_F(Guide, LeadsAPlayerWhoGoesOnlyWhereItPointsToLevelTwo) {
    for (const int worldID : {1, 2}) {
        SCOPED_TRACE(Format("world {0}", worldID));
        if (worldID > 1) TravelTo(worldID);
        const double start = Game().Time();
        playtest::Autoplayer player(Game(), playtest::Spending::ByTheGuide);
        player.PlayToLevel(2);
        EXPECT_LT(Game().Time() - start, 180);
        player.PlayUntil(
            [] { return World().GameEventFor(GameEventType::Unlock, ModuleType::DiningTable, 3)->IsFinished(); });
        EXPECT_LT(Game().Time() - start, 300);
    }
}

// A stranger who cleared the only table before buying a second one was once left with no line and no arrow, as the
// clearing step then waited for a table to get dirty; and a later world once said nothing for twenty seconds while
// its first guest was served and ate. The line goes blank only while a step waits a short while, in the first world
// and in the later ones, which share their steps; the longest wait is for the first guest to finish its meal.
TEST_F(Guide, KeepsALineAndASignThroughTheFirstTables) {
    constexpr double LongestBlank = 10;
    const auto table = [](int id) {
        return std::ranges::find_if(World().AllGameEventList, [id](const GameEventInfo* step) {
            return step->configInfo->GameEventType == GameEventType::Unlock &&
                   step->configInfo->ModuleType == ModuleType::DiningTable && step->configInfo->UserData == id;
        });
    };
    // As the stranger did, whatever the line asks.
    const auto clearTheTables = [] {
        const WorldEntity& world = *WorldEntity::Current();
        const Ref bin = world.GetEntityChild<TrashCanEntityChild>(
            [](const TrashCanEntityChild& each) { return each.Root->IsActiveInHierarchy(); });
        for (const Ref<DiningTableEntityChild>& each : world.GetEntitiesChild<DiningTableEntityChild>()) {
            while (each->CanGetItem()) bin->GetItem(each->PutOutItem());
        }
    };

    for (const int worldID : {1, 2}) {
        SCOPED_TRACE(Format("world {0}", worldID));
        if (worldID > 1) TravelTo(worldID);
        playtest::Autoplayer player(Game());
        GameEventInfo& second = **table(2);
        GameEventInfo& third = **table(3);
        const Label& line = *Lauch::UI->GetUIForm<UIGuideTip>()->Node().Find("Line/Text")->GetComponent<Label>();
        const auto isShown = [&] { return !line.Text.empty() && Arrow(); };

        const double start = Game().Time();
        double blankSince = start;
        double longest = 0;
        double longestEnd = start;
        std::optional<double> secondBought;
        bool isSignedAfterSecond = false;
        while (!third.IsFinished() && Game().Time() - start < 600) {
            const bool isClearing = second.IsRunning();
            if (isClearing) clearTheTables();
            player.PlayFor(isClearing ? 1 / 60. : 0.25);
            if (!secondBought && second.IsFinished()) secondBought = Game().Time();
            isSignedAfterSecond |= secondBought && Game().Time() - *secondBought < 3 && isShown();
            if (!line.Text.empty() || WorldEntity::Current()->paushCount > 0) blankSince = Game().Time();
            if (Game().Time() - blankSince > longest) {
                longest = Game().Time() - blankSince;
                longestEnd = Game().Time();
            }
        }
        ASSERT_TRUE(third.IsFinished()) << DescribePlay();
        EXPECT_TRUE(isSignedAfterSecond) << "a line and an arrow soon after the second table";
        EXPECT_LT(longest, LongestBlank) << "the line was blank until " << longestEnd - start << " s";
    }
}

// The step that asks for plates points at the table that guests left dirty. Once none is dirty (a waiter took the
// plates), it has none to show until guests have eaten: meanwhile it points at a table where they eat, and then at
// whichever table they leave dirty.
TEST_F(Guide, AsksForPlatesAtATableWhoseGuestsEat) {
    const auto tableWhere = [](ModuleWorkType state) {
        return WorldEntity::Current()->GetEntityChild<DiningTableEntityChild>(
            [state](const DiningTableEntityChild& each) { return each.State == state; });
    };
    const auto isPointedAt = [](const Ref<DiningTableEntityChild>& table) {
        return Arrow() && table &&
               glm::distance(Arrow()->Node().Position() * Vec3(1, 0, 1), table->Root->Position() * Vec3(1, 0, 1)) <
                   1.5f;
    };
    GameEventInfo& clearing = Step(GameEventType::GetItem, ModuleType::DiningTable);
    playtest::Autoplayer player(Game(), playtest::Spending::ByTheGuide);
    player.PlayUntil([&] { return clearing.IsRunning() && tableWhere(ModuleWorkType::HaveDinner); });
    Play(100ms);
    if (const Ref dirty = tableWhere(ModuleWorkType::WaitClear)) {
        EXPECT_TRUE(isPointedAt(dirty)) << DescribePlay();
        while (const Ref<ItemEntity> plate = dirty->PutOutItem()) Lauch::Entity->HideEntity(*plate);
        Play(100ms);
    }
    ASSERT_FALSE(tableWhere(ModuleWorkType::WaitClear)) << DescribePlay();
    ASSERT_TRUE(clearing.IsRunning());
    EXPECT_TRUE(isPointedAt(tableWhere(ModuleWorkType::HaveDinner))) << DescribePlay();
    ASSERT_TRUE(PlayUntil([&] { return tableWhere(ModuleWorkType::WaitClear); }, 60s));
    Play(100ms);
    EXPECT_TRUE(isPointedAt(tableWhere(ModuleWorkType::WaitClear))) << DescribePlay();
}

// Steps put into the first level's line later, to walk the round of oven and counter again, are missing from a save
// made before them, and a game that knew them once began them at once in a save that was past them: they showed
// beside the step that the save was at, as further arrows at the oven and the counter. A save goes on where it was.
class OldSave : public Guide, public testing::WithParamInterface<GameEventProgress> {};

TEST_P(OldSave, GoesOnWithItsOwnStepAlone) {
    constexpr int Rounds[] = {1094, 1095, 1096, 1097, 1098, 1099};
    Build(ModuleType::DiningTable, 4);
    for (const int id : Rounds) World().GameEventById(id)->CurrentPrgress->SetValue(GetParam());
    Restart();
    Play(1s);
    Tap("GetButton");

    for (const double start = Game().Time(); Game().Time() - start < 15;) {
        Frames();
        std::vector<Ref<GuideUIEntity>> arrows;
        Lauch::Entity->GetEntities<GuideUIEntity>([](GuideUIEntity& each) { return each.Node().IsActiveSelf(); },
                                                  &arrows);
        ASSERT_LE(arrows.size(), 1u) << arrows.front()->gameEventType << " and " << arrows.back()->gameEventType;
        if (!arrows.empty()) {
            EXPECT_EQ(arrows.front()->gameEventType, "Level|CashierDesk");
        }
    }
    for (const int id : Rounds) EXPECT_TRUE(World().GameEventById(id)->IsFinished()) << id;
    EXPECT_TRUE(Step(GameEventType::Level, ModuleType::CashierDesk).IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Steps, OldSave, testing::Values(GameEventProgress::Init, GameEventProgress::Start));

// The first table was once built before the desk. A save made between the two, with the table standing and its step
// begun, goes back to the desk, and once that is built on past the table, which is there already, to the oven.
TEST_F(Guide, SaveMadeWhileTheTableCameBeforeTheDeskGoesBackToTheDesk) {
    const auto desk = [] { return World().GameEventFor(GameEventType::Unlock, ModuleType::CashierDesk, 1); };
    const auto table = [] { return World().GameEventFor(GameEventType::Unlock, ModuleType::DiningTable, 1); };
    Build(ModuleType::Produce);
    World().Station(ModuleType::DiningTable, 1)->UnlockInfo->Unlock();
    desk()->CurrentPrgress->SetValue(GameEventProgress::Finish);
    table()->CurrentPrgress->SetValue(GameEventProgress::Start);
    Restart();
    EXPECT_TRUE(desk()->IsRunning());
    EXPECT_EQ(table()->Progress(), GameEventProgress::Init);
    Play(1s);
    Tap("GetButton");
    EXPECT_TRUE(PlayUntil([] { return Arrow() && Arrow()->gameEventType == "Unlock|CashierDesk"; }, 10s));

    World().Station(ModuleType::CashierDesk, 1)->UnlockInfo->Unlock();
    EXPECT_TRUE(PlayUntil([] { return Step(GameEventType::GetItem, ModuleType::Produce).IsRunning(); }, 5s));
    EXPECT_TRUE(table()->IsFinished());
}

// A save of the line as it ran before the desk came before the first table and serving came straight after the first
// delivery, stopped at one step. Ids 1004 and 1005, and 2004 and 2005, then named the table and the desk the other way
// round, and the rounds of oven and counter that now follow the second table came before it.
struct Met {
    int ID;
    ModuleType Built = ModuleType::None;
    int ModuleID = 1;
};

struct FormerSave {
    static constexpr Met World1[] = {{1001},
                                     {1002, ModuleType::Door},
                                     {1003, ModuleType::Produce},
                                     {1004, ModuleType::DiningTable},
                                     {1005, ModuleType::CashierDesk},
                                     {1006},
                                     {1007},
                                     {1094},
                                     {1095},
                                     {1008},
                                     {1098},
                                     {1099},
                                     {1009, ModuleType::DiningTable, 2},
                                     {1096},
                                     {1097},
                                     {1010}};
    static constexpr Met World2[] = {{2001},
                                     {2002, ModuleType::Door},
                                     {2003, ModuleType::Produce},
                                     {2004, ModuleType::DiningTable},
                                     {2005, ModuleType::CashierDesk},
                                     {2006},
                                     {2007},
                                     {2098},
                                     {2099},
                                     {2100},
                                     {2101},
                                     {2102},
                                     {2008, ModuleType::DiningTable, 2},
                                     {2103}};

    std::string Name;
    int WorldID;
    // The step that was begun: all before it in that line were done, and their stations built.
    int SavedAt;
    // Where the line goes on.
    int GoesOnAt;

    // Writes the save as that line left it.
    void Write(WorldInfo& world) const {
        bool isPast = false;
        for (const Met& met : WorldID > 1 ? std::span<const Met>(World2) : std::span<const Met>(World1)) {
            isPast |= met.ID == SavedAt;
            GameEventProgress progress = GameEventProgress::Finish;
            if (isPast) progress = met.ID == SavedAt ? GameEventProgress::Start : GameEventProgress::Init;
            world.GameEventById(met.ID)->CurrentPrgress->SetValue(progress);
            if (!isPast && met.Built != ModuleType::None) world.Station(met.Built, met.ModuleID)->UnlockInfo->Unlock();
        }
    }
};

void PrintTo(const FormerSave& save, std::ostream* out) {
    *out << save.Name;
}

class FormerLine : public Guide, public testing::WithParamInterface<FormerSave> {
protected:
    static bool Follows(const WorldInfo& world, const GameEventInfo& step, int id) {
        for (Ref before = world.GameEventById(step.configInfo->UnlockGameEventID); before;
             before = world.GameEventById(before->configInfo->UnlockGameEventID)) {
            if (before->GameEventID == id) return true;
        }
        return false;
    }
};

// A save made at the second table once read as past it, since the rounds that were done then now follow it: the line
// went on without ever asking for the table. No step stands done for a station that is not built, and the line goes on
// at the step that the save was at, or, where that step only taught serving, at the one after it.
TEST_P(FormerLine, GoesOnAtItsStepWithNoStationSkipped) {
    const FormerSave& save = GetParam();
    if (save.WorldID > 1) TravelTo(save.WorldID);
    save.Write(World());
    Restart();

    const WorldInfo& world = *Lauch::World->GetWorldInfo(save.WorldID);
    const GameEventInfo& goesOn = *world.GameEventById(save.GoesOnAt);
    EXPECT_FALSE(goesOn.IsFinished());
    for (const GameEventInfo* step : world.AllGameEventList) {
        const GameEventConfigInfo& row = *step->configInfo;
        if (row.GameEventType == GameEventType::Unlock && step->IsFinished()) {
            EXPECT_TRUE(world.Station(row.ModuleType, row.UserData)->IsUnlocked()) << step->GameEventID << " is done";
        }
        if (Follows(world, goesOn, step->GameEventID)) {
            EXPECT_TRUE(step->IsFinished()) << step->GameEventID;
        }
        if (Follows(world, *step, goesOn.GameEventID)) {
            EXPECT_EQ(NameOf(step->Progress()), "Init") << step->GameEventID;
        }
    }

    if (save.WorldID > 1) playtest::Autoplayer(Game()).PlayToWorld(save.WorldID);
    Play(1s);
    if (Game().CanTap("GetButton")) Tap("GetButton");
    const std::string asked = goesOn.ToDataString();
    EXPECT_TRUE(PlayUntil([&] { return Arrow() && Arrow()->gameEventType == asked; }, 15s)) << asked;
    EXPECT_TRUE(goesOn.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Saves, FormerLine,
                         testing::Values(FormerSave{"AtTheDeskAfterTheTable", 1, 1005, 1004},
                                         FormerSave{"AtServing", 1, 1008, 1009},
                                         FormerSave{"AtTheSecondTable", 1, 1009, 1009},
                                         FormerSave{"AtServingInALaterWorld", 2, 2100, 2101}),
                         [](const testing::TestParamInfo<FormerSave>& row) { return row.param.Name; });

// What mends an older save leaves one of the line as it is alone: it loads with every step as it was.
TEST_F(Guide, SaveOfTheLineAsItIsLoadsWithEveryStepAsItWas) {
    playtest::Autoplayer(Game()).PlayToLevel(3);
    Frames(2);
    const auto steps = [] {
        std::vector<std::string> all;
        for (const GameEventInfo* step : World().AllGameEventList)
            all.push_back(Format("{0} {1}", step->GameEventID, step->Progress()));
        return all;
    };
    const std::vector<std::string> played = steps();
    Restart();
    EXPECT_EQ(steps(), played);
}

// A player who carries pizzas as the packing table is built drops them on it and packs a box before the guide asks
// for packing. Had that box counted, the next step would have waited for a box on the table, with no line and no
// arrow, while the pizzas that the guide asked for lay on it unpacked.
TEST_F(Guide, PackingStepCountsOnlyThePackingThatItAsksFor) {
    const auto packing = [] { return &Step(GameEventType::Work, ModuleType::PackageTable); };
    DoEverythingBefore(*World().GameEventById(packing()->configInfo->UnlockGameEventID));
    Restart();
    Play(1s);
    if (Game().CanTap("btn_close")) Tap("btn_close");
    PackageTableEntityChild& table = *WorldEntity::Current()->GetEntityChild<PackageTableEntityChild>();
    const auto bringAPizza = [&] {
        table.GetItem(ItemEntity::Show(ProduceItemType::Pizza, table.Root->Position()));
        Play(1s);
    };

    Pause(true);
    bringAPizza();
    table.StartWork(60);
    Frames(2);
    ASSERT_EQ(table.PackItemEntities.size(), 1u);
    table.PackItemEntities.clear();
    bringAPizza();
    Pause(false);
    Play(1s);
    EXPECT_TRUE(packing()->IsRunning());
    ASSERT_TRUE(Arrow());
    EXPECT_EQ(Arrow()->gameEventType, "Work|PackageTable");

    table.StartWork(60);
    Frames(3);
    EXPECT_TRUE(packing()->IsFinished());
}

// The first bin that the tutorial asks for stands in the hall; the others wait in wings that are still lots.
TEST_F(Guide, RubbishStepPointsAtTheBinInTheHall) {
    playtest::Autoplayer player(Game());
    GameEventInfo& rubbish = Step(GameEventType::PutOut, ModuleType::TrashCan);
    player.PlayUntil([&] { return rubbish.IsRunning() && Arrow() && Arrow()->gameEventType == "PutOut|TrashCan"; });
    const Ref hall = WorldEntity::Current()->GetEntityChild<TrashCanEntityChild>(
        [](const TrashCanEntityChild& each) { return each.Root->IsActiveInHierarchy(); });
    ASSERT_TRUE(hall);
    const Vec3 arrow = Arrow()->Node().Position();
    const Vec3 bin = hall->GetPutItemNode().Position();
    EXPECT_LT(glm::length(Vec2(arrow.x - bin.x, arrow.z - bin.z)), 0.01f);
}

// Serving happens on the counter's yellow ring by the till, which the step's text names; the grey ring beside it
// only takes the food.
TEST_F(Guide, ServingStepPointsAtTheYellowRingByTheTill) {
    playtest::Autoplayer player(Game());
    player.PlayUntil([] { return Arrow() && Arrow()->gameEventType == "Work|CashierDesk"; });
    const Ref desk = WorldEntity::Current()->GetEntityChild<CashierDeskEntityChild>(
        [](const CashierDeskEntityChild& each) { return each.UnlockStationView::Record().ModuleID == 1; });
    ASSERT_TRUE(desk);
    const Vec3 arrow = Arrow()->Node().Position();
    const Vec3 till = desk->Root->Find("Unlock/Till")->Position();
    EXPECT_LT(glm::length(Vec2(arrow.x - till.x, arrow.z - till.z)), 0.01f);
}

TEST_F(Guide, BeginsAgainInAWorldThatIsReachedByTheMap) {
    Lauch::World->MaxWorldID->SetValue(3);
    Restart();
    playtest::Autoplayer player(Game());
    player.PlayToWorld(3);
    player.PlayToLevel(2);
    EXPECT_TRUE(Step(GameEventType::CollectInitGold).IsFinished());
}

// The guide's line has room for two lines of its full size; every step's text, in either language, keeps to that.
class GuideLine : public Guide, public testing::WithParamInterface<const char*> {
protected:
    GuideLine() { m_Settings.Locale = GetParam(); }
};

TEST_P(GuideLine, HoldsEveryStepsTextAtFullSize) {
    Label& line = *Lauch::UI->GetUIForm<UIGuideTip>()->Node().Find("Line/Text")->GetComponent<Label>();
    for (const Ref<GameEventConfigInfo>& step : links::RowsOf<GameEventConfigInfo>()) {
        if (step->GameEventName.empty()) continue;
        line.Text = Lauch::Localization->GetString(step->GameEventName);
        EXPECT_LE(line.Layout().LineCount(), 2) << line.Text;
        EXPECT_EQ(line.Layout().FittedSize(), line.Size) << line.Text;
    }
}

INSTANTIATE_TEST_SUITE_P(English, GuideLine, testing::Values("en"));
INSTANTIATE_TEST_SUITE_P(Chinese, GuideLine, testing::Values("zh_CN"));

}  // namespace
}  // namespace game
