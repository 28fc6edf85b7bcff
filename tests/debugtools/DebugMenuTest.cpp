/*
 * Runs the debug menu's numbered entries inside a running game and checks what they change in the
 * world, the player's goods and the forms on screen. Most tests hand a number straight to
 * DebugMenu::RunEntry; only the first goes through the buttons. Two fixture helpers do most of the
 * work: one pairs an entry with a condition that must turn from false to true, the other runs
 * through the whole range of numbers. Within a test the entries act on one game, so their order
 * matters.
 */
#include "debugtools/DebugMenu.h"

#include "engine/scene/Scene.h"
#include "game/common/goods/DataGood.h"
#include "progression/buffs/DataBuff.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/delivery/DeliveryManager.h"
#include "progression/missions/SpecialMissionManager.h"
#include "progression/rank/RankChallengeManager.h"
#include "support/GameTest.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/challenge/UIChallenge.h"
#include "ui/delivery/UIDelivery.h"
#include "ui/dress/UIDress.h"
#include "ui/guide/UIDiamondGuide.h"
#include "ui/guide/UIRectHole.h"
#include "ui/map/UIMap.h"
#include "ui/missions/UISpecialMission.h"
#include "ui/rank/UIRankChallenge.h"
#include "ui/rewards/UIRest.h"
#include "world/model/LevelInfo.h"
#include "world/pickups/AdRewardEntity.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Has the shape of a condition, so that a table of effects can name it directly, as in
// IsOpen<UIMap>.
template <class Form>
bool IsOpen() {
    return static_cast<bool>(Lauch::UI->GetUIForm<Form>());
}

// A pickup of the right type counts only while its state is Show; in another state it leaves the
// condition false.
bool IsLyingAbout(AdRewardType type) {
    return static_cast<bool>(Lauch::Entity->GetEntity<AdRewardEntity>([&](const AdRewardEntity& pickup) {
        return pickup.BindComponent->AdRewardType == type && pickup.State == AdRewardEntity::StateType::Show;
    }));
}

class DebugMenuTest : public support::GameTest {
protected:
    DebugMenuTest() {
        m_Settings.Game.DebugMenu = true;
        // At 15 frames a second, the 0.6 s that RunEveryEntry mostly waits comes to 9 frames.
        m_Settings.FramesPerSecond = 15;
    }

    // Each condition must be false just before its entry runs, so an effect that was already there
    // cannot pass for the entry's own. The rows run in list order without a restart between them,
    // so what one entry leaves behind is there for the next.
    void ExpectEffects(std::initializer_list<std::pair<int, std::function<bool()>>> effects) {
        for (const auto& [number, holds] : effects) {
            SCOPED_TRACE(number);
            EXPECT_FALSE(holds());
            DebugMenu::RunEntry(number);
            EXPECT_TRUE(PlayUntil(holds, 3s));
        }
    }

    void RunEveryEntry() {
        constexpr int HideForms = 10, Map = 11, PreviousWorld = 17, NextWorld = 18, Count = 31;
        for (int number = 1; number <= Count; ++number) {
            SCOPED_TRACE(number);
            // These two are run elsewhere: 11 as the last row of the table of captions, 18 in the
            // test of the next world.
            if (number == Map || number == NextWorld) continue;
            DebugMenu::RunEntry(number);
            // Entry 10 is a switch: the second run shows the forms again, so that the later
            // entries do not run with them hidden.
            if (number == HideForms) DebugMenu::RunEntry(number);
            Play(number == PreviousWorld ? 3s : 0.6s);
        }
        // 32 is the first number past the range and must be refused with an Error. If an entry 32
        // is added, this fails until Count is raised.
        EXPECT_THROW(DebugMenu::RunEntry(Count + 1), Error);
    }
};

TEST_F(DebugMenuTest, OnlyTheOptionShowsThePanel) {
    Tap("DebugMenu");
    Tap("Debug1");
    EXPECT_EQ(Gold(), 9999);

    m_Settings.Game.DebugMenu = false;
    Restart();
    EXPECT_FALSE(Game().CanTap("DebugMenu"));
}

TEST_F(DebugMenuTest, EveryEntryRunsOnANewSaveAndOnAFullOne) {
    RunEveryEntry();
    // Entry 17 has run by now and 18 was skipped, so the game must still be in world 1.
    EXPECT_EQ(World().WorldID, 1) << "There is no world before the first.";
    EXPECT_EQ(Lauch::PlayerData->GetCount(GoodType::DressCoin), 100);
    EXPECT_EQ(World().DiningTableInfoList.back()->LevelInfo->Level(), 2);
    EXPECT_TRUE(World().ToiletRoomInfo->IsUnlocked());
    // "Unlock everything" leaves out no kind of station.
    for (const auto& station : World().Stations()) EXPECT_TRUE(station->IsUnlocked()) << station->Key();
    Restart();
    // The second pass compares no values afterwards: it asks that the entries run without an error
    // on what the first pass left.
    RunEveryEntry();
}

TEST_F(DebugMenuTest, FeaturesCanBeStartedOnANewSave) {
    const DataWorld& features = *Lauch::World;
    ExpectEffects({
        {29, [&] { return features.SpecialMissionManager->IsUnlock->Value(); }},
        {27, [&] { return static_cast<bool>(features.ChallengeManager->ChallengeAllInfo); }},
        {26, [&] { return static_cast<bool>(features.DeliveryManager->DeliveryAllInfo); }},
    });
}

TEST_F(DebugMenuTest, EntriesBringAboutWhatTheirCaptionsSay) {
    BuildEverything();
    Restart();
    const DataWorld& features = *Lauch::World;
    const SpecialMissionManager& missions = *features.SpecialMissionManager;
    // Reads through RankChallengeInfo, which is empty until entry 28 has run. Row 28 must
    // therefore stay ahead of row 21, whose condition is evaluated before its entry too.
    const auto rankScore = [&] {
        return features.RankChallengeManager->RankChallengeInfo->ClientPlayerRankInfo->RankIntegralInfo->Value();
    };
    const SceneObject& forms = *Engine::Current().Scene().Find("UI Form Instances");
    const int level = World().LevelInfo->Level->Value();
    // The two rows for 10 belong together: the first hides the forms and the second brings them
    // back before the rows that open one. The references above are bound once, so no row here
    // changes the world.
    ExpectEffects({
        {3, [] { return IsLyingAbout(AdRewardType::Speed); }},
        {4, [] { return IsLyingAbout(AdRewardType::Money); }},
        {5, [] { return IsLyingAbout(AdRewardType::Capacity); }},
        {6, [] { return Lauch::PlayerData->GetCount(GoodType::Diamond) >= 100; }},
        {9, [&] { return World().LevelInfo->Level->Value() == level + 1; }},
        {10, [&] { return !forms.IsActiveSelf(); }},
        {10, [&] { return forms.IsActiveSelf(); }},
        {15, [] { return Lauch::Buff->IsRideCar->Value(); }},
        {16, [] { return Lauch::Buff->IsRideDuck->Value(); }},
        {19, [&] { return missions.CurrentCompleteCount->Value() == 1; }},
        {28, [&] { return static_cast<bool>(features.RankChallengeManager->RankChallengeInfo); }},
        {21, [&] { return rankScore() == 10; }},
        {13, IsOpen<UIRest>},
        {22, IsOpen<UIChallenge>},
        {23, IsOpen<UIRankChallenge>},
        {24, IsOpen<UIDelivery>},
        {25, IsOpen<UISpecialMission>},
        {14, IsOpen<UIDress>},
        {11, IsOpen<UIMap>},
    });
}

TEST_F(DebugMenuTest, TheGuidesThatPlayNeverShowsCanBeTried) {
    DebugMenu::RunEntry(12);
    EXPECT_TRUE(Lauch::UI->GetUIForm<UIDiamondGuide>());

    SceneObject& mask = Lauch::UI->OpenUIForm<UIRectHole>()->BindComponent->image->Node();
    // Switched off by hand first, so that finding it active afterwards can only be the work of
    // entry 31.
    mask.SetActive(false);
    DebugMenu::RunEntry(31);
    Frames(2);
    EXPECT_TRUE(mask.IsActiveSelf());
}

TEST_F(DebugMenuTest, TheNextWorldIsBuiltBeforeItIsEntered) {
    DebugMenu::RunEntry(18);
    // Stops the test if world 2 is not reached, since the gold checks below would then look at the
    // wrong world.
    ASSERT_TRUE(PlayUntil([] { return World().WorldID == 2; }, 10s));
    DebugMenu::RunEntry(1);
    EXPECT_EQ(Gold(), 9999);
    // The 9999 gold must have gone to world 2 alone, so world 1 still holds none.
    EXPECT_EQ(Lauch::World->GetWorldInfo(1)->GoldData->Count(), 0);
}

}  // namespace
}  // namespace game
