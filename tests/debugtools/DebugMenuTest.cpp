#include "debugtools/DebugMenu.h"

#include "game/common/goods/DataGood.h"
#include "support/GameTest.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIDiamondGuide.h"
#include "ui/guide/UIRectHole.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class DebugMenuTest : public support::GameTest {
protected:
    DebugMenuTest() {
        m_Settings.Game.DebugMenu = true;
        m_Settings.FramesPerSecond = 15;
    }

    void RunEveryEntry() {
        constexpr int HideForms = 10, Map = 11, PreviousWorld = 17, NextWorld = 18, Count = 31;
        for (int number = 1; number <= Count; ++number) {
            SCOPED_TRACE(number);
            if (number == Map || number == NextWorld) continue;
            DebugMenu::RunEntry(number);
            if (number == HideForms) DebugMenu::RunEntry(number);
            Play(number == PreviousWorld ? 3s : 0.6s);
        }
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
    EXPECT_EQ(World().WorldID, 1) << "There is no world before the first.";
    EXPECT_EQ(Lauch::PlayerData->GetCount(GoodType::DressCoin), 100);
    EXPECT_EQ(World().DiningTableInfoList.back()->LevelInfo->Level(), 2);
    EXPECT_TRUE(World().ToiletRoomInfo->IsUnlocked());
    Restart();
    RunEveryEntry();
}

TEST_F(DebugMenuTest, TheGuidesThatPlayNeverShowsCanBeTried) {
    DebugMenu::RunEntry(12);
    EXPECT_TRUE(Lauch::UI->GetUIForm<UIDiamondGuide>());

    SceneObject& mask = Lauch::UI->OpenUIForm<UIRectHole>()->BindComponent->image->Node();
    mask.SetActive(false);
    DebugMenu::RunEntry(31);
    Frames(2);
    EXPECT_TRUE(mask.IsActiveSelf());
}

TEST_F(DebugMenuTest, TheNextWorldIsBuiltBeforeItIsEntered) {
    DebugMenu::RunEntry(18);
    ASSERT_TRUE(PlayUntil([] { return World().WorldID == 2; }, 10s));
    DebugMenu::RunEntry(1);
    EXPECT_EQ(Gold(), 9999);
    EXPECT_EQ(Lauch::World->GetWorldInfo(1)->GoldData->Count(), 0);
}

}  // namespace
}  // namespace game
