/*
 * Plays the wardrobe, hiring and special mission forms as a player would, by tapping buttons in
 * the running game, and checks what is owned, paid, heard and seen. The wardrobe tests start with
 * that form already open, while the others open their forms themselves. The waits between taps let
 * forms open, close or roll before the next step. Whether there is a main camera tells if the
 * restaurant is in view.
 */
#include "game/common/goods/DataGood.h"
#include "support/GameTest.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/dress/UIDress.h"
#include "ui/hr/UIHr.h"
#include "ui/missions/UISpecialMission.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class Wardrobe : public support::GameTest {
protected:
    void SetUp() override {
        // The game has to be running before the form can be opened through it.
        GameTest::SetUp();
        Lauch::UI->OpenUIForm("UIDress");
        Play(1s);
    }

    DressInfo& Select(int id) {
        // Costume ids start at 1 and list positions at 0, so id 2 selects position 1. The frame
        // after lets the form take up the selection before a button is tapped.
        DressScrollView::SelectedIndex().SetValue(id - 1);
        Frames();
        return *Lauch::Dress->DressInfoList.at(id - 1);
    }
};

TEST_F(Wardrobe, AFreeCostumeIsShownOffThenWornAndSurvivesARestart) {
    DressInfo& dress = Select(2);
    // Must come before the tap, or the reward's sound would not be counted.
    ListenToSounds();
    Tap("BtnFree");
    Play(1s);
    EXPECT_TRUE(dress.IsOwner->Value());
    EXPECT_EQ(TimesHeard("GetReward"), 1);
    EXPECT_EQ(Lauch::UI->GetUIForm<UIDressUnlock>()->BindComponent->lb_dressName->Text(), "Slugger");
    Tap("btn_Great");
    Play(1s);
    Tap("BtnEquip");
    Tap("btn_close");
    Play(1s);
    EXPECT_TRUE(Camera::Main());

    Restart();
    // Read anew after the restart, to show that the worn costume was kept.
    EXPECT_EQ(Lauch::Dress->UseDressDict.at(DressType::Character)->Value(), 2);
}

TEST_F(Wardrobe, ACostumeCostsItsPriceOrNothingHappens) {
    const struct {
        int ID;
        const char* Button;
        GoodType Currency;
        double Price;
    } offers[] = {{3, "Btn_DressCoin", GoodType::DressCoin, 30}, {5, "Btn_Jewel", GoodType::Diamond, 10}};
    for (const auto& [id, button, currency, price] : offers) {
        SCOPED_TRACE(button);
        DressInfo& dress = Select(id);
        GoodInfo& wallet = *Lauch::PlayerData->GetGoodInfo(currency);
        // Leaves the wallet one short whatever it held: for a price of 30, 29. The 2 added later
        // make 31, and the purchase must leave exactly 1.
        wallet.AddCount(price - 1 - wallet.Count());
        Tap(button);
        EXPECT_FALSE(dress.IsOwner->Value());
        EXPECT_EQ(wallet.Count(), price - 1);

        wallet.AddCount(2);
        Tap(button);
        EXPECT_TRUE(dress.IsOwner->Value());
        EXPECT_EQ(wallet.Count(), 1);
        Play(1s);
        // The unlock form is dismissed before the next offer is tried.
        Tap("btn_Great");
        Play(1s);
    }
}

TEST_F(Wardrobe, ASecondOpeningLeavesOnePreviewAndOneCloseGivesTheViewBack) {
    // SetUp has opened the wardrobe already, so this is the second opening.
    Lauch::UI->OpenUIForm("UIDress");
    Play(1s);
    EXPECT_FALSE(Camera::Main());
    EXPECT_EQ(Lauch::UI->GetUIForm<UIDress>()->Node().GetComponentsInChildren<DressClientCharacterEntity>().size(), 1u);
    Tap("btn_close");
    Play(1s);
    EXPECT_TRUE(Camera::Main());
}

TEST_F(Wardrobe, AnAdCountsForTheCostumeThatWasSelectedAtThePress) {
    // This costume takes two ads: it is still not owned as the second round starts, and is owned
    // after it.
    for (const int watched : {1, 2}) {
        DressInfo& dress = Select(4);
        EXPECT_FALSE(dress.IsOwner->Value());
        Tap("Btn_Rv");
        // The selection moves on while the ad runs; the view must still count for costume 4 and
        // not for 7.
        const DressInfo& other = Select(7);
        ASSERT_TRUE(PlayUntil([&] { return dress.ShowADCount->Value() == watched; }, 30s));
        EXPECT_EQ(other.ShowADCount->Value(), 0);
        Play(5s);
    }
    EXPECT_TRUE(Select(4).IsOwner->Value());
}

using WardrobeDoor = support::GameTest;

TEST_F(WardrobeDoor, OpensWhileAnotherFormHasTheMainCameraOff) {
    const Ref<Camera> camera = Camera::Main();
    // The camera is off before the wardrobe opens, so closing the wardrobe must leave it off.
    camera->Node().SetActive(false);
    Lauch::UI->OpenUIForm("UIDress");
    Play(1s);
    Tap("btn_close");
    Play(1s);
    EXPECT_FALSE(Camera::Main());
    camera->Node().SetActive(true);
}

// The hiring form is opened for the first time over the wardrobe, and then under it.
TEST_F(WardrobeDoor, TheRestaurantStaysHiddenUntilTheLastOfTheHiringFormAndTheWardrobeCloses) {
    // The hiring form closes first in both orders, once from above the wardrobe and once from
    // beneath it, and either way the wardrobe must keep the camera off.
    for (const auto& [first, second] : {std::pair{"UIDress", "UIHr"}, std::pair{"UIHr", "UIDress"}}) {
        SCOPED_TRACE(first);
        Lauch::UI->OpenUIForm(first);
        Play(1s);
        Lauch::UI->OpenUIForm(second);
        Play(1s);
        Lauch::UI->CloseUIForm<UIHr>();
        Play(1s);
        EXPECT_FALSE(Camera::Main());
        Lauch::UI->CloseUIForm<UIDress>();
        Play(1s);
        EXPECT_TRUE(Camera::Main());
    }
}

using MissionForm = support::GameTest;

TEST_F(MissionForm, MissionsCompletedWhileItIsOpenAreClaimedOnceAndTheColumnRolls) {
    SpecialMissionManager& missions = *Lauch::World->SpecialMissionManager;
    missions.DebugUnlock();
    ListenToSounds();
    Lauch::UI->OpenUIForm("UISpecialMission");
    Play(1s);
    const Ref<UISpecialMission> form = Lauch::UI->GetUIForm<UISpecialMission>();
    const auto cards = form->GetEntitiesChild<UISpecialMissionRewardItemChild>();
    ASSERT_EQ(cards.size(), 6u);
    // The ends of the column are measured at rest, before any card has rolled.
    const float top = cards.front()->Root->LocalPosition().y;
    const float bottom = cards.back()->Root->LocalPosition().y;

    for (int mission = 0; mission < 7; ++mission) {
        // Six cards serve seven missions: the seventh, at index 6, comes back to card 0, which
        // shows that a card rolled to the bottom is used again.
        const UISpecialMissionRewardItemChild& card = *cards[mission % 6];
        EXPECT_NEAR(card.Root->LocalPosition().y, top, 0.1f);
        EXPECT_FALSE(card.BindComponent->BtnGet->Interactable());
        while (!missions.CanGetReward()) missions.TryAddCompleteCount(missions.MissionType->Value());
        Frames(2);
        Tap("BtnGet");
        EXPECT_EQ(missions.MissionIndex->Value(), mission + 1);
        Play(300ms);
        EXPECT_EQ(TimesHeard("GetReward"), mission + 1);
        // Sent 300ms after the claim, before the column has had its full second: a refresh then
        // must not keep the claimed card from reaching the bottom.
        missions.FireDataChanged();
        Play(700ms);
        // The claimed card ends at the bottom, and the next round expects the following card at
        // the top.
        EXPECT_NEAR(card.Root->LocalPosition().y, bottom, 0.1f);
    }
}

}  // namespace
}  // namespace game
