#include "engine/canvas/CanvasSystem.h"
#include "monetization/DataAdvertising.h"
#include "monetization/publisher/Consent.h"
#include "platform/services/LocalServices.h"
#include "support/GameTest.h"
#include "support/Log.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::StandIn;
using support::TimesLogged;

class Ads : public support::GameTest {
protected:
    platform::LocalServices& StandIns() { return Game().Game().StandIns(); }

    void AskForReward(const char* placement = "UIDress") {
        Lauch::Advertising->ShowRewardAD([this] { ++m_Rewards; }, placement);
        Frames(2);
    }

    // Judges by the close button whether an ad came up, then plays on so that a shown ad can run
    // out before the next step. At ten frames a second one call takes 0.2 + 2.2 = 2.4 s, which
    // counts towards the interval between ads.
    bool ShowsInterstitial() {
        Lauch::Advertising->ShowInterstitialAD();
        Frames(2);
        const bool isShown = Game().CanTap("AdClose");
        Play(2.2s);
        return isShown;
    }

    int m_Rewards = 0;
};

TEST_F(Ads, RewardedAdGrantsOnceItWasWatchedAndIsCountedForTheDay) {
    AskForReward();
    // Stops at whichever comes first, the reward or the next ad, so the count below shows which
    // one it was.
    EXPECT_TRUE(PlayUntil([&] { return m_Rewards > 0 || Lauch::Advertising->RewardADReady(); }, 3.3s));
    EXPECT_EQ(m_Rewards, 1) << "no second ad may be ready before the reward was handed over";
    EXPECT_EQ(TimesLogged("[analytics] ad_aa_Total_Event:ad_aa_Reward_Showed:ad_UIDress_Reward_Showed"), 1);
    EXPECT_EQ(TimesLogged("[attribution] ad_Reward_Count_1"), 1);

    for (int i = 0; i < 2; ++i) {
        Play(0.3s);
        AskForReward();
        Play(3.3s);
    }
    EXPECT_EQ(Saved("<Root>.Adverstising_UIDressCount"), "3");
    // Three ads lead to a single revenue report, after which the saved sum is back at zero.
    EXPECT_EQ(TimesLogged("[app analytics] Total_Revenue value=0.012"), 1);
    EXPECT_EQ(Saved("AD_REVENUE_001"), "0");

    // A day later the count for the placement begins again at 1, while the player's total goes on
    // from 3 to 4.
    Restart(24h);
    AskForReward();
    Play(3.3s);
    EXPECT_EQ(Saved("<Root>.Adverstising_UIDressCount"), "1");
    EXPECT_EQ(Saved("PLAYER_AD_COUNT"), "4");
}

TEST_F(Ads, SkippedFailedAndMissingAdsGrantNothing) {
    AskForReward();
    Tap("AdClose");
    Play(4s);

    StandIns().Ads.Answers = StandIn::Answer::Fail;
    AskForReward();
    Play(4s);
    EXPECT_TRUE(Lauch::Advertising->RewardADReady());

    StandIns().Ads.Answers = StandIn::Answer::Refuse;
    AskForReward();
    // This ad was ready before the answer changed to Refuse, so it still shows; the refusals
    // strike the loads that follow. Their tries fall at about 0, 2 and 6 s, all within the 7 s
    // played.
    Tap("AdClose");
    Play(7s);
    EXPECT_EQ(TimesLogged("OnRewardedAdFailedEvent"), 3) << "at once, after 2 s and after 4 more";
    AskForReward();
    Play(0.5s);
    EXPECT_THAT(SystemOf<CanvasSystem>().VisibleTexts(), testing::Contains("Please Wait,AD not ready"));

    StandIns().Ads.Answers = StandIn::Answer::Succeed;
    EXPECT_TRUE(PlayUntil([] { return Lauch::Advertising->RewardADReady(); }, 8s));
    EXPECT_EQ(m_Rewards, 0);
}

TEST_F(Ads, InterstitialsKeepTheirDistanceAndStopOnceAdsAreRemoved) {
    m_Settings.FramesPerSecond = 10;
    Restart();
    Play(50s);
    // Asks about 50 s after the restart and is refused. The next call comes at about 50 + 2.4 + 10
    // = 62.4 s and succeeds.
    EXPECT_FALSE(ShowsInterstitial());
    Play(10s);
    EXPECT_TRUE(ShowsInterstitial());
    EXPECT_FALSE(ShowsInterstitial());

    Play(10s);
    AskForReward();
    Play(4s);
    EXPECT_FALSE(ShowsInterstitial()) << "a rewarded ad starts the interval afresh";
    Play(10s);
    Lauch::Advertising->InterstitialAD->CanPassInfo->SetValue(true);
    EXPECT_FALSE(ShowsInterstitial());
    // Five calls were made and one ad came up: refused calls are not counted.
    EXPECT_EQ(Saved("PLAYER_INTERSTITIAL_AD_COUNT"), "1");
}

TEST_F(Ads, StartWhateverBecomesOfConsentButClaimItOnlyWhenItWasGiven) {
    m_Settings.FramesPerSecond = 10;
    using enum StandIn::Answer;
    for (const StandIn::Answer answer : {Succeed, Refuse, Fail, Never}) {
        m_Settings.Prepare = [answer](app::Application& game) { game.StandIns().Consent.Answers = answer; };
        Restart();
        EXPECT_TRUE(PlayUntil([] { return Lauch::Advertising->RewardADReady(); }, 62s));
        // Only an answer that never comes is waited out, for about a minute; a refusal or a
        // failure lets the ads start sooner.
        EXPECT_EQ(Game().Time() > 59, answer == Never);
        // Refusal and failure leave the value unset rather than false.
        EXPECT_EQ(StandIns().Ads.Given.HasUserConsent.has_value(), answer == Succeed);
    }
}

TEST_F(Ads, WaitForThreeTriesAtPermissionToTrack) {
    struct Unavailable : TrackingPermission {
        void Request(std::function<void(bool)> done) override { done(false); }
    };
    // Static, so that the lambda can name it without a capture and it outlives the test body.
    static Unavailable permission;
    m_Settings.Prepare = [](app::Application&) { Engine::Current().Install<TrackingPermission>(permission); };
    Restart();
    EXPECT_TRUE(PlayUntil([] { return Lauch::Advertising->RewardADReady(); }, 6s));
    // Each request fails at once, so the time goes into the two delays between the three tries.
    EXPECT_GT(Game().Time(), 2 * Quorvane::Tracking::RETRY_DELAY);
    EXPECT_EQ(Quorvane::Tracking::Instance().State(), Quorvane::ATTState::Failed);
}

TEST_F(Ads, EventsAreHeldUntilASlowServiceIsReady) {
    m_Settings.Prepare = [](app::Application& game) { game.StandIns().AppAnalytics.Delay = 10; };
    Restart();
    Play(1s);
    AskForReward();
    Play(4s);
    // About 5 s of the 10 s delay have passed here; the 6 s that follow carry the game beyond it.
    EXPECT_EQ(TimesLogged("[app analytics]"), 0);
    Play(6s);
    EXPECT_EQ(TimesLogged("[app analytics] ad_Total_Reward_Showed"), 1);
    EXPECT_EQ(TimesLogged("[app analytics] ad_impression"), 0) << "revenue is not held";
}

TEST_F(Ads, AreServedThoughAnalyticsFailToStart) {
    m_Settings.Prepare = [](app::Application& game) {
        game.StandIns().AppAnalytics.Answers = game.StandIns().SocialAnalytics.Answers = StandIn::Answer::Fail;
    };
    Restart();
    Play(1s);
    AskForReward();
    Play(4s);
    EXPECT_EQ(m_Rewards, 1);
}

TEST_F(Ads, FirstLoginAndMinutesOfPlayAreReported) {
    m_Settings.FramesPerSecond = 4;
    Restart();
    Play(10min + 5s);
    EXPECT_EQ(TimesLogged("[analytics] FactoryUnlock:0000"), 1);
    // One more than the ten full minutes, which fits a first report at minute 0.
    EXPECT_EQ(TimesLogged("[analytics] minutes:"), 11);
    EXPECT_EQ(TimesLogged("[attribution] minutes_10"), 1);

    Restart(48h);
    Play(61s);
    // Minutes add up across sessions, so the first one after the restart is the eleventh, and it
    // goes out under the other name.
    EXPECT_EQ(TimesLogged("[analytics] minutes_thousand:11"), 1);
    EXPECT_EQ(TimesLogged("[analytics] minutes:11"), 0);
    // Two days went by but the game was played on two days in all, so the count goes from 1 to 2,
    // not to 3.
    EXPECT_EQ(Saved("QVSDK_COUNT_DAY_KEY"), "2");
}

}  // namespace
}  // namespace game
