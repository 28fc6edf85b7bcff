/*
 * Plays through the challenge, delivery and leaderboard rounds by tapping named buttons, then
 * checks the labels, balances, sounds and follow-up forms that result. Each test starts its round
 * through a manager in Lauch::World before it opens the form, so the form is built from a running
 * round. Opening and closing through the fixture also lets game time pass, while two tests push
 * the wall clock forward by hand to get beyond the round's end.
 */
#include "game/common/config/FeatureTables.h"
#include "game/common/config/RewardTables.h"
#include "game/common/goods/DataGood.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/delivery/DeliveryManager.h"
#include "progression/rank/RankChallengeManager.h"
#include "support/GameTest.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/challenge/UIChallenge.h"
#include "ui/delivery/UIDelivery.h"
#include "ui/rank/UIRankChallenge.h"
#include "ui/rewards/UIGetReward.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class RoundForms : public support::GameTest {
protected:
    // Listening has to begin before a form opens, because the TimesHeard checks count from the
    // start of the test.
    void SetUp() override {
        GameTest::SetUp();
        ListenToSounds();
    }

    // Half a second of game time passes before the bind is handed back, so callers see the form
    // after it has had time to open. The reference outlives the local Ref, so the form itself must
    // keep the bind alive.
    template <class Form>
    auto& Open() {
        const Ref<Form> form = Lauch::UI->OpenUIForm<Form>();
        Play(0.5s);
        return *form->BindComponent;
    }

    // False if it was not open.
    template <class Form>
    bool Close() {
        // Read before the close, as the answer is lost afterwards. Tests use it to prove that a
        // form had come up by itself.
        const bool wasOpen = Lauch::UI->GetUIForm<Form>();
        Lauch::UI->CloseUIForm<Form>();
        Play(0.5s);
        return wasOpen;
    }

    static double Diamonds() { return Lauch::PlayerData->GetCount(GoodType::Diamond); }
};

TEST_F(RoundForms, ChallengeTiersAreFilledTapByTapAndClaimedOnce) {
    Lauch::World->ChallengeManager->DebugStartChallenge();
    Lauch::World->ChallengeManager->DebugAddIntegral(3);
    const UIChallengeBind& board = Open<UIChallenge>();
    EXPECT_TRUE(Close<UIChallengeExplain>());

    const double before = Gold();
    // Of the 3 points, 2 complete the first tier and 1 goes towards the 3 that the second needs,
    // which leaves the pool empty.
    for (int i = 0; i < 3; ++i) Tap("BtnConsume");
    EXPECT_EQ(board.lb_PoolIntegral->Text(), "0");
    EXPECT_EQ(board.lb_CurrentTierTitle->Text(), "2");
    EXPECT_EQ(board.lb_CurrentTierProgress->Text(), "1/3");
    EXPECT_EQ(board.BtnConsume->State(), BtnState::NoEnough);

    Tap("btn_Direct");
    EXPECT_TRUE(Close<UIGetReward>());
    EXPECT_EQ(Gold(), before + 200);
    EXPECT_EQ(TimesHeard("GetReward"), 1);
    EXPECT_TRUE(board.RewardItemBinds[0]->GotMark->IsActiveSelf());
    EXPECT_FALSE(Game().CanTap("btn_Direct"));

    Close<UIChallenge>();
    // Two days exceed the round's length, so the countdown stands at zero; the explanation must
    // not come up a second time.
    Game().WallClock().Now += 2 * TicksPerDay;
    EXPECT_EQ(Open<UIChallenge>().lb_LeftTime->Text(), "00d 00h 00m");
    EXPECT_FALSE(Close<UIChallengeExplain>());
}

TEST_F(RoundForms, ChallengeBoardShowsTheRewardsOfTheTable) {
    Lauch::World->ChallengeManager->DebugStartChallenge();
    // Set before the board opens, because the "min" expected below is the English text.
    Lauch::Localization->SetLanguage(Language::English);
    const auto& items = Open<UIChallenge>().RewardItemBinds;
    const std::vector<int>& rewards = Lauch::World->ChallengeManager->ConfigInfo->RewardList;
    ASSERT_EQ(items.size(), rewards.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const RewardConfigInfo& row = *Lauch::DataTable->GetDataTableRow<RewardConfigInfo>(rewards[i]);
        const RewardType type = row.RewardTypeList.at(0);
        // Currencies show their plain count, other rewards a duration: a count of 1800 reads "30
        // min".
        const bool isCurrency =
            type == RewardType::Gold || type == RewardType::Diamond || type == RewardType::DressCoin;
        EXPECT_EQ(items[i]->Node().Find("Icon")->GetComponent<Image>()->Sprite.Name(), row.Img);
        EXPECT_EQ(items[i]->Node().Find("Amount")->GetComponent<CustomLabel>()->Text(),
                  isCurrency ? ToText(row.CountList.at(0)) : Format("{0} min", row.CountList.at(0) / 60));
    }
}

TEST_F(RoundForms, DeliveryMovesTheCourierAndPaysAlsoAfterTheFormHasClosed) {
    Lauch::World->DeliveryManager->DebugStartDelivery();
    const DeliveryAllInfo& round = *Lauch::World->DeliveryManager->DeliveryAllInfo;
    const UIDeliveryBind& form = Open<UIDelivery>();
    const auto stops = form.Node().GetComponentsInChildren<UIDeliveryRewardItemBind>();
    ASSERT_EQ(stops.size(), round.DeliveryInfos.size());
    ASSERT_EQ(form.RewardListRoot->ChildCount(), 6) << "a row that was added has no place on the track";
    // The stops come in reverse order: with five of them, reward 0 lies at element 4. Positions
    // are read anew on each call, so the check also works after the form has been reopened,
    // provided it is still the same form object.
    const auto isAtStop = [&](size_t index) {
        const Vec3 stop = stops[stops.size() - 1 - index]->Node().Find("Stop")->Position();
        return glm::distance(form.takeout->Node().Position(), stop) < 0.01f;
    };

    const double before = Gold();
    Tap("btn_GetOnce");
    Play(5s);
    EXPECT_EQ(Gold(), before + 200);
    EXPECT_TRUE(Close<UIGetReward>());
    EXPECT_TRUE(isAtStop(0));
    EXPECT_EQ(TimesHeard("GetReward"), 1);

    // The form closes while the courier is under way, yet the round must still advance to index 1
    // and bring up the reward.
    Tap("btn_GetOnce");
    Close<UIDelivery>();
    Play(5s);
    EXPECT_EQ(round.GetCurrentRewardIndex(), 1);
    EXPECT_TRUE(Close<UIGetReward>());
    Open<UIDelivery>();
    EXPECT_TRUE(isAtStop(1));
}

TEST_F(RoundForms, LeaderboardIsSortedAndPaysMilestonesAndTheFinalRankOnce) {
    Lauch::World->RankChallengeManager->StartRankChallenge();
    RankChallengeInfo& round = *Lauch::World->RankChallengeManager->RankChallengeInfo;
    round.ClientPlayerRankInfo->RankIntegralInfo->SetValue(450);
    const UIRankChallengeBind& form = Open<UIRankChallenge>();
    Tap("Btn_Start");
    EXPECT_EQ(form.SelfRankChild->lb_Rank->Text(), "1");
    EXPECT_EQ(form.ScrollList->ScrollRect->VerticalNormalizedPosition(), 1) << "the leader stays in view";

    const double before = Diamonds();
    Tap("BtnGetIntegralReward");
    EXPECT_EQ(Diamonds(), before + 3);
    Frames(2);
    EXPECT_EQ(TimesHeard("GetReward"), 1);
    EXPECT_EQ(form.lb_IntegralProgress->Text(), "450/800");
    EXPECT_FALSE(Game().CanTap("BtnGetIntegralReward"));

    // At the bottom of the list the leader's own row has scrolled out above, so it is held at the
    // upper edge, half the view's height above the centre.
    form.ScrollList->ScrollRect->SetVerticalNormalizedPosition(0);
    Frames(2);
    EXPECT_NEAR(form.SelfRankChild->Node().LocalPosition().y, form.ScrollList->View->Height() / 2, 0.01);

    Close<UIRankChallenge>();
    Game().WallClock().Now += 2 * TicksPerDay;
    // The other scores are brought up to the new time before the form reopens, which drops the
    // player's 450 towards the end of the list.
    round.RefreshAllVirtualScores();
    Open<UIRankChallenge>();
    EXPECT_NEAR(form.ScrollList->ScrollRect->VerticalNormalizedPosition(), 0, 0.001) << "near the last place";
    Tap("Btn_Claim");
    // Counted from before the milestone: 3 diamonds from that and 2 for the final rank.
    EXPECT_EQ(Diamonds(), before + 5);
    Frames(2);
    EXPECT_EQ(TimesHeard("GetReward"), 2) << "once for a prize of several things";
    EXPECT_FALSE(Game().CanTap("Btn_Claim"));
}

}  // namespace
}  // namespace game
