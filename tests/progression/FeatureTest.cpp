/*
 * Plays the long-running features through a whole game and checks both the live objects and the
 * text that reaches the save. A typical case raises a level or fires events, claims rewards, then
 * restarts, often with time passing in between, and checks what came back. Objects are looked up
 * again after a restart, mostly through small lambdas, and a config row needed across one is
 * copied first. The wall clock can be moved by itself, whereas game time advances only by playing
 * frames.
 */
#include "game/common/GameEvents.h"
#include "game/common/config/FeatureTables.h"
#include "game/common/config/RewardTables.h"
#include "game/common/goods/DataGood.h"
#include "progression/GameLinks.h"
#include "progression/buffs/DataBuff.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/delivery/DeliveryManager.h"
#include "progression/dress/DataDress.h"
#include "progression/guests/DisturbingCustomerManager.h"
#include "progression/missions/SpecialMissionManager.h"
#include "progression/orders/SpecialOrderManager.h"
#include "progression/pass/LevelRewardManager.h"
#include "progression/rank/RankChallengeManager.h"
#include "progression/robots/ClearBotManager.h"
#include "progression/store/TimeFreeInfo.h"
#include "support/GameTest.h"
#include "support/Log.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/persistence/SettingComponent.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using support::Duration;

struct FeatureTest : support::GameTest {
    // The restart lets features that look at the level on starting up see the new one. The default
    // argument is evaluated where the helper is called, so Restart is given the test's place and
    // not this one.
    void StartAtLevel(int level, support::Caller caller = support::Caller::current()) {
        World().LevelInfo->Level->SetValue(level);
        Restart({}, caller);
    }

    template <class Event, class Value>
    void Announce(Value value, int times = 1) {
        // Each firing gets an event of its own, and frames are played only after the last one.
        for (int i = 0; i < times; ++i) Lauch::Event->Fire(nullptr, Event::Create(value));
        Frames();
    }

    // No frame is played here, so a feature that acts on the time in its update notices the change
    // only at the next frame or on an explicit refresh.
    void Jump(Duration time) { Game().WallClock().Now += FromSeconds(time.count()); }
};

TEST_F(FeatureTest, AChallengeOpensWithTheDeskFillsItsTiersInOrderAndIsReplacedAfterItsTime) {
    // Looks the round up at each call, because a restart or the end of its time can put another in
    // its place.
    const auto round = [] { return Lauch::World->ChallengeManager->ChallengeAllInfo; };
    links::FirstDeskLevel()->SetValue(1);
    EXPECT_FALSE(round());
    links::FirstDeskLevel()->SetValue(2);
    const Ticks start = round()->StartTime;
    // A copy, since the row is still needed after the restart.
    const ChallengeConfigInfo row = *round()->ConfigInfo;

    Announce<ChallengeAddIntegralEventArg>(ChallengeIntegralSource::BuildOrUp);
    const std::string stem = Format("<Root>.ChallengeManager.ChallengeAllInfo_{0}.", start);
    EXPECT_EQ(Saved(stem + "CurrentIntegral_{0}"), ToText(row.BuildorUpValue));
    // Adds exactly what the first two tiers still lack: if they need 10 and 20 and building
    // brought 4, then 26 are added for a total of 30. Both fill and the zero-based index moves to
    // 2.
    round()->DebugAddIntegral(row.NeedIntegralList[0] + row.NeedIntegralList[1] - row.BuildorUpValue);
    while (round()->ConsumeIntegralToCurrentTier()) continue;
    EXPECT_EQ(round()->GetCurrentConsumeTierIndex(), 2);
    // Tier 1 is full but refused while tier 0 is unclaimed.
    EXPECT_FALSE(round()->TryClaimTierReward(1));
    const double gold = Gold();
    EXPECT_TRUE(round()->TryClaimTierReward(0));
    EXPECT_FALSE(round()->TryClaimTierReward(0));
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(Saved(stem + Format("ChallengeInfo_{0}.IsGet", row.RewardList[0])), "1");

    // Comes back a minute short of the round's length, so that the jump of 60 s below reaches its
    // end.
    Restart(Duration(row.Duration - 60));
    EXPECT_EQ(round()->StartTime, start);
    EXPECT_TRUE(round()->CanClaimTier(1));
    Jump(60s);
    round()->RefreshState();
    EXPECT_EQ(round()->State, RankChallengeState::Closed);
    // A closed round stays in place until the next start, which opens one with a later StartTime
    // and no tier filled.
    Restart();
    EXPECT_GT(round()->StartTime, start);
    EXPECT_EQ(round()->GetCurrentTierIndex(), 0);
}

TEST_F(FeatureTest, ARankRoundPaysMilestonesAndWaitsForItsFinalReward) {
    const auto manager = [] { return Lauch::World->RankChallengeManager; };
    const auto round = [&] { return manager()->RankChallengeInfo; };
    const RankChallengeValueConifgInfo row = *manager()->ConfigInfo;
    EXPECT_FALSE(manager()->RefreshUnlockState());
    World().LevelInfo->Level->SetValue(row.UnlockLevel);
    ASSERT_TRUE(manager()->RefreshUnlockState());
    const Ticks start = round()->StartTime;
    EXPECT_EQ(std::ssize(round()->PlayerRankInfoList), RankChallengeInfo::GetRankCount());

    // Rounds up to the number of orders that reach two milestones: at 100 points a milestone and
    // 30 an order, (200 + 29) / 30 = 7 orders make 210 points. That pays two rewards, and the
    // third claim below fails.
    const int orders = (2 * row.RankValueReward + row.SpecialOrderValue - 1) / row.SpecialOrderValue;
    Announce<RankChallengeAddIntegralEventArg>(RankChallengeIntegralSource::SpecialOrder, orders);
    EXPECT_EQ(round()->GetClientRank(), 1);
    EXPECT_TRUE(round()->GetIntegralReward());
    EXPECT_EQ(round()->GetIntegralRewardID(), row.IntegralRankRewardIDList[0]);
    EXPECT_TRUE(round()->GetIntegralReward());
    EXPECT_FALSE(round()->GetIntegralReward());
    // The final reward is refused while the round is still running.
    EXPECT_FALSE(round()->GetRankRoundReward());

    // Even after three times its length the round is kept as finished, because its final reward
    // has not been taken.
    Restart(Duration(3 * row.Duration));
    ASSERT_EQ(round()->State, RankChallengeState::Finish);
    // Points announced after the end must not count, so the saved sum is still that of the orders
    // alone.
    Announce<RankChallengeAddIntegralEventArg>(RankChallengeIntegralSource::SellPackage);
    EXPECT_EQ(Saved(Format("<Root>.RankChallengeManager.RankChallengeInfo_{0}.PlayerRankInfo_Player.RankIntegralInfo",
                           start)),
              ToText(orders * row.SpecialOrderValue));
    for (const PlayerRankInfo* rival : round()->PlayerRankInfoList) {
        // First place is left out, and the interpolation is checked from the second place on.
        if (rival->RankIndex < 2) continue;
        // Maps first place to 0 and last to 1. In a round of 50, rank 25 gives 24 / 49, about
        // 0.49; with targets of 1000 and 100 that is about 559, and the tolerance is 559 / 50 + 1,
        // about 12.
        const float place = (rival->RankIndex - 1.f) / (RankChallengeInfo::GetRankCount() - 1);
        const float target = Lerp<float>(row.FirstPlaceTargetMax, row.LastPlaceTarget, place);
        EXPECT_NEAR(rival->RankIntegralInfo->Value(), target, target / 50 + 1);
    }
    EXPECT_GT(round()->GetClientRank(), 1);
    EXPECT_TRUE(round()->GetRankRoundReward());
    EXPECT_FALSE(round()->GetRankRoundReward());
    // With the final reward taken, the next start is free to open a new round.
    Restart();
    EXPECT_GT(round()->StartTime, start);
}

// The names run out before the places do: 44 names, and a round of 50 or 200.
TEST_F(FeatureTest, ARankRoundHasARivalWithItsOwnNameForEveryPlace) {
    auto places = Lauch::DataTable->GetDataTable<RankChallengeConfigInfo>();
    RankChallengeManager& manager = *Lauch::World->RankChallengeManager;
    // An empty table falls back to 50 places, and 250 rows are cut to 200.
    for (const int rows : {0, 250}) {
        places->RemoveAllDataRows();
        for (int id = 1; id <= rows; ++id) {
            RankChallengeConfigInfo place;
            place.ID = id;
            places->AddDataRow(place);
        }
        manager.StartRankChallenge();
        std::set<std::string> names;
        for (const PlayerRankInfo* entry : manager.RankChallengeInfo->PlayerRankInfoList) {
            EXPECT_EQ(entry->PlayerName.find_first_of("./\\"), std::string::npos) << entry->PlayerName;
            names.insert(entry->PlayerName);
        }
        EXPECT_EQ(std::ssize(manager.RankChallengeInfo->PlayerRankInfoList), rows ? 200 : 50);
        // A set drops duplicates, so equal sizes mean that no two entries share a name.
        EXPECT_EQ(names.size(), manager.RankChallengeInfo->PlayerRankInfoList.size());
    }
}
TEST_F(FeatureTest, DeliveriesOpenAtALaterStartAndAreClaimedInOrder) {
    const auto round = [] { return Lauch::World->DeliveryManager->DeliveryAllInfo; };
    StartAtLevel(4);
    EXPECT_FALSE(round());
    StartAtLevel(5);
    // The reward claimed first is remembered by its id, to be recognised when the deliveries begin
    // anew. Its saved key ends in DeliveryInfo_1, as the keys count from 1 and the list from 0.
    const int first = round()->DeliveryInfos[0]->RewardID;
    EXPECT_EQ(round()->GetOnceReward(), first);
    EXPECT_EQ(Saved(Format("<Root>.DeliveryManager.DeliveryAllInfo_{0}.DeliveryInfo_1.IsGet", round()->StartTime)),
              "1");
    {
        // An unknown reward id is logged as an error and makes the claim return -1. The
        // expectation covers this block only, so such an error later on would still fail the test.
        const support::ExpectedErrors expected{"-7"};
        round()->DeliveryInfos[1]->RewardID = -7;
        EXPECT_EQ(round()->GetOnceReward(), -1);
    }

    Restart(47h);
    EXPECT_EQ(round()->GetCurrentRewardIndex(), 0);
    round()->GetAllRewaard();
    EXPECT_FALSE(round()->CheckHasReward());
    EXPECT_EQ(round()->GetOnceReward(), -1);
    // 47 and 1 make 48 hours, by which time the first reward can be claimed again; just before,
    // with everything taken, the same call returned -1.
    Restart(1h);
    EXPECT_EQ(round()->GetOnceReward(), first);
}

TEST_F(FeatureTest, MissionsCountOnlyTheirOwnTaskOnceOpenAndFollowTheChain) {
    using enum SpecialMissionType;
    const auto missions = [] { return Lauch::World->SpecialMissionManager; };
    // Fired before level 10 has opened the missions, so it must not count, although it is the task
    // the first mission asks for.
    Announce<SpecialMissionTaskCompletedEventArg>(WakeUpCustomer);
    StartAtLevel(10);
    // The missions are open now, but the first one wants WakeUpCustomer, so the count stays at 0.
    Announce<SpecialMissionTaskCompletedEventArg>(VipCustomer);
    EXPECT_EQ(missions()->CurrentCompleteCount->Value(), 0);

    // The chain in its order, each type with its goal. One event more than needed is fired each
    // time to show that the count stops at the goal: for 2, three events leave it at 2.
    for (const auto& [type, count] : {std::pair(WakeUpCustomer, 2),
                                      {VipCustomer, 3},
                                      {CompleteTakeOutOrder, 3},
                                      {VipCustomer, 2},
                                      {CompleteYoutubeOrder, 2}}) {
        EXPECT_FALSE(missions()->CanGetReward());
        Announce<SpecialMissionTaskCompletedEventArg>(type, count + 1);
        EXPECT_EQ(missions()->CurrentCompleteCount->Value(), count);
        missions()->GetMissionReward();
    }
    Restart();
    EXPECT_EQ(Saved("<Root>.SpecialMissionManager.SpecialMissionRewardIndex"), "5");
    EXPECT_EQ(Saved("<Root>.SpecialMissionManager.AllCompleteCount"), "3");
    // The type is saved by its name and not as a number.
    EXPECT_EQ(Saved("<Root>.SpecialMissionManager.SpecialMissionType"), NameOf(missions()->MissionType->Value()));
}

TEST_F(FeatureTest, TheTwoFirstOrdersComeOnceAndLaterOnesAnIntervalAfterTheLastHasClosed) {
    const auto orders = [] { return World().SpecialOrderManager; };
    // Fewer frames a second make the whole interval further down quicker to play.
    m_Settings.FramesPerSecond = 4;
    Frames();
    EXPECT_FALSE(orders()->SpecialOrderData);
    StartAtLevel(10);
    Frames();
    const SpecialOrderData& first = *orders()->SpecialOrderData;
    EXPECT_EQ(first.SpecialOrderType, SpecialOrderType::TakeOutOrder);
    EXPECT_EQ(first.Gold, 10 * first.SpecialOrderInfo->AllCount);
    // The flag reads the other way round from what one may expect: 0 means that the first order
    // has already come.
    EXPECT_EQ(Saved("<Root>.World1.SpecialOrderManager.HasFirstSpecialOrder"), "0");

    Restart(1h);
    Frames();
    EXPECT_EQ(orders()->SpecialOrderData->SpecialOrderType, SpecialOrderType::LiveOrder);
    EXPECT_EQ(Saved("<Root>.World1.SpecialOrderManager.HasFirstLiveOrder"), "0");
    // Makes the current mission ask for what closing this live order completes, so that the count
    // saved at the end must be 1.
    Lauch::World->SpecialMissionManager->MissionType->SetValue(SpecialMissionType::CompleteYoutubeOrder);
    orders()->SpecialOver();

    // An hour on the wall clock must not bring the next order. The play that follows stops a
    // second short of the interval, and two more seconds carry it past.
    Jump(1h);
    Play(Duration(Lauch::App->SpecialOrderIntervalTime - 1));
    EXPECT_FALSE(orders()->SpecialOrderData) << "the interval is game time";
    Play(2s);
    EXPECT_TRUE(orders()->SpecialOrderData);
    const RankChallengeInfo& rank = *Lauch::World->RankChallengeManager->RankChallengeInfo;
    // The points are those of a single order: the one closed by SpecialOver counts, while the
    // take-out order before the restart was never closed and added none.
    EXPECT_EQ(rank.ClientPlayerRankInfo->RankIntegralInfo->Value(), rank.ConfigInfo->SpecialOrderValue);
    EXPECT_EQ(Saved("<Root>.SpecialMissionManager.CurrentCompleteCount"), "1");
}

TEST_F(FeatureTest, AStepFinishesOnlyInItsTurnIsReportedOnceAndStartsTheNext) {
    const auto first = [] { return World().AllGameEventList.at(0); };
    const Ref<GameEventInfo> door = World().FirstGameEvent(GameEventType::Unlock, ModuleType::Door);
    const auto saved = [](const GameEventInfo* step) {
        return Saved(Format("<Root>.World1.GameEvent_{0}.Velloway_CurrentProgress", step->GameEventID));
    };
    // The door's turn has not come, so finishing it is ignored and it stays at Init.
    door->FinishGameEvent();
    EXPECT_EQ(door->Progress(), GameEventProgress::Init);
    EXPECT_EQ(saved(first()), "Start");

    first()->FinishGameEvent();
    // The second call must change nothing; the count of logged events below would show 2 if it
    // were reported again.
    first()->FinishGameEvent();
    Frames();
    EXPECT_EQ(saved(door), "Start");
    EXPECT_EQ(support::TimesLogged(Format("[analytics] TaskEvent:TaskID:{0}", first()->GameEventID)), 1);
    Restart();
    EXPECT_EQ(saved(first()), "Finish");
    EXPECT_EQ(support::TimesLogged("[analytics] TaskEvent:WorldID:1"), 1);
}

TEST_F(FeatureTest, APassRewardIsTakenOnceAndOwnedPassesRaiseTheBadge) {
    LevelRewardManager& pass = *World().LevelRewardManager;
    LevelRewardInfo& row = *pass.LevelRewardInfoList.at(0);
    const GoodStruct good = links::FirstGoodOf(row.ConfigInfo->NormalRewardID);
    // Gold and the other goods are kept in different places, so the count is read from wherever
    // this reward's good goes.
    const auto held = [&] { return good.Type == GoodType::Gold ? Gold() : Lauch::PlayerData->GetCount(good.Type); };
    const double before = held();
    EXPECT_TRUE(pass.CheckHasNoGetReward());
    row.GetFreeReward();
    // Claiming twice must pay once, which the comparison with before + good.Count shows.
    row.GetFreeReward();
    EXPECT_EQ(held(), before + good.Count);
    EXPECT_EQ(Saved(Format("<Root>.World1.LevelRewardManager.LevelReward_{0}.isGetNormal", row.ConfigInfo->ID)), "1");
    Restart();
    EXPECT_FALSE(World().LevelRewardManager->CheckHasNoGetReward());
    // Rewards of the CEO pass count as open only once it is owned, so buying it raises the badge
    // again without a new level.
    World().LevelRewardManager->IsBuyCEO->SetValue(true);
    EXPECT_TRUE(World().LevelRewardManager->CheckHasNoGetReward());
}

// Claims the reward and says how much of its good that brought.
double Gained(LevelRewardInfo& row, void (LevelRewardInfo::*claim)(), int rewardID) {
    const GoodStruct good = links::FirstGoodOf(rewardID);
    const auto held = [&] {
        // Gold is read through the row's own GoodInfo, because the row may belong to a world other
        // than the current one.
        return good.Type == GoodType::Gold ? row.GoodInfo->Count() : Lauch::PlayerData->GetCount(good.Type);
    };
    const double before = held();
    (row.*claim)();
    return held() - before;
}

// The reference points into the world's live list, so fetch the row again after a restart. A level
// without a row throws, which fails the test with a clear text.
LevelRewardInfo& PassRow(int worldID, int level) {
    for (const auto& row : Lauch::World->GetWorldInfo(worldID)->LevelRewardManager->LevelRewardInfoList) {
        if (row->ConfigInfo->Level == level) return *row;
    }
    throw std::out_of_range(Format("world {0} has no pass row for level {1}", worldID, level));
}

TEST_F(FeatureTest, AnOlderSavesPassClaimsInTheLaterWorldsAreKeptAndNotOfferedAgain) {
    // Three worlds on top of the first make four, so that worlds 3 and 4 exist for the keys below.
    for (int i = 0; i < 3; ++i) Lauch::World->AddNewWorld();
    // Written as a build did whose worlds from the second on all used the second world's rows, 12 to 22.
    for (const auto& [world, id, flag] : std::vector<std::tuple<int, int, std::string_view>>{{3, 12, "isGetNormal"},
                                                                                             {3, 12, "isGetCEO"},
                                                                                             {3, 13, "isGetAd"},
                                                                                             {3, 14, "isGetDoubleAd"},
                                                                                             {4, 12, "isGetManager"}}) {
        Lauch::Setting->SetBool(Format("<Root>.World{0}.LevelRewardManager.LevelReward_{1}.{2}", world, id, flag),
                                true);
    }
    // Besides the flags, a half-way count of watched ads has to carry over; it is checked at level
    // 3, where row 14 belongs.
    Lauch::Setting->SetInt("<Root>.World3.LevelRewardManager.LevelReward_14.WatchDoubleADCount", 2);
    Restart();

    using Claim = void (LevelRewardInfo::*)();
    // Take and Reward are member pointers, so one loop can try each kind of claim against the
    // column that names its reward.
    struct Case {
        int World, Level;
        Claim Take;
        int GatePassConfigInfo::*Reward;
        bool WasTaken;
    };
    using Row = GatePassConfigInfo;
    using Info = LevelRewardInfo;
    // Rows 12, 13 and 14 stand for levels 1, 2 and 3, so the old ad claim on row 13 of world 3
    // must appear at level 2. The false cases show that one kind of claim does not mark another on
    // the same row.
    const std::vector<Case> cases = {
        {3, 1, &Info::GetFreeReward, &Row::NormalRewardID, true},
        {3, 1, &Info::GetCEOReward, &Row::CEORewardID, true},
        {3, 1, &Info::GetADReward, &Row::AdRewardID, false},
        {3, 2, &Info::GetADReward, &Row::AdRewardID, true},
        {3, 2, &Info::GetFreeReward, &Row::NormalRewardID, false},
        {3, 3, &Info::GetDoubleADReward, &Row::DoubleRewardID, true},
        {4, 1, &Info::GetManagerReward, &Row::ManagerRewardID, true},
        {4, 1, &Info::GetFreeReward, &Row::NormalRewardID, false},
    };
    EXPECT_EQ(PassRow(3, 3).WatchDoubleADCount->Value(), 2);
    for (const Case& c : cases) {
        LevelRewardInfo& row = PassRow(c.World, c.Level);
        const int reward = row.ConfigInfo.Get()->*c.Reward;
        const double count = links::FirstGoodOf(reward).Count;
        SCOPED_TRACE(Format("world {0}, level {1}, reward {2}", c.World, c.Level, reward));
        // A claim carried over from the old save brings nothing, one that was still open brings
        // its full count, and a second attempt brings nothing in either case.
        EXPECT_EQ(Gained(row, c.Take, reward), c.WasTaken ? 0 : count);
        EXPECT_EQ(Gained(row, c.Take, reward), 0);
    }
    // The claims now stand under the world's own rows, and stay taken without the older keys.
    Lauch::Setting->RemoveSetting("<Root>.World3.LevelRewardManager.LevelReward_12.isGetNormal");
    Restart();
    EXPECT_TRUE(PassRow(3, 1).IsGetNormal->Value());
    EXPECT_NE(PassRow(3, 1).ConfigInfo->ID, 12);
}

TEST_F(FeatureTest, ANewSavesClaimInALaterWorldStandsUnderItsOwnRowAlone) {
    for (int i = 0; i < 2; ++i) Lauch::World->AddNewWorld();
    LevelRewardInfo& second = PassRow(3, 2);
    EXPECT_GT(Gained(second, &LevelRewardInfo::GetFreeReward, second.ConfigInfo->NormalRewardID), 0);
    // Read before the restart, since the row that second refers to belongs to the session about to
    // end.
    const int id = second.ConfigInfo->ID;
    Restart();
    EXPECT_EQ(Saved(Format("<Root>.World3.LevelRewardManager.LevelReward_{0}.isGetNormal", id)), "1");
    // Row 13 is where older saves kept level 2 of this world, so a new claim must leave that key
    // unwritten.
    EXPECT_EQ(Saved("<Root>.World3.LevelRewardManager.LevelReward_13.isGetNormal"), "nothing");
    for (const auto& row : Lauch::World->GetWorldInfo(3)->LevelRewardManager->LevelRewardInfoList) {
        // Only the claimed level may be marked; a true flag elsewhere would mean that the new
        // claim had been taken for an old one and spread.
        EXPECT_EQ(row->IsGetNormal->Value(), row->ConfigInfo->Level == 2) << "level " << row->ConfigInfo->Level;
        EXPECT_FALSE(row->IsGetAd->Value() || row->IsGetDoubleAd->Value() || row->IsGetManager->Value() ||
                     row->IsGetCEO->Value());
    }
}

TEST_F(FeatureTest, BuffsExtendRunOnWhileClosedAndEndOneAFrame) {
    const Ticks start = Clock::UtcNow();
    Lauch::Buff->AddBuffTime(BuffType::Capacity, 120);
    Lauch::Buff->AddBuffTime(BuffType::Speed, 60);
    Lauch::Buff->AddBuffTime(BuffType::Speed, 60);
    // Two additions of 60 s make one end 120 s after the start, the same moment at which Capacity
    // ends.
    EXPECT_EQ(Saved("<Root>.Buff_Speed.FinishTime"), ToText(start + 120 * TicksPerSecond));
    Restart(100s);
    EXPECT_TRUE(Lauch::Buff->CheckActive(BuffType::Speed));

    // Being static, the list can be used by the handler without a capture and outlives this test's
    // body. It is cleared in case the test runs again in the same process.
    static std::vector<BuffType> changed;
    changed.clear();
    Lauch::Event->Subscribe(BuffChangeEventArg::EventId(), [](const UserData&, GameEventArgs& e) {
        changed.push_back(static_cast<BuffChangeEventArg&>(e).buffType);
    });
    // 100 s closed and 20 s now make 120, so both buffs are due at once. The first frame that
    // reports a change must name Speed alone, and Capacity follows in a later one.
    Jump(20s);
    ASSERT_TRUE(PlayUntil([] { return !changed.empty(); }, 1s));
    EXPECT_EQ(changed, std::vector{BuffType::Speed});
    Play(1s);
    EXPECT_EQ(changed, (std::vector{BuffType::Speed, BuffType::Capacity}));

    Lauch::Buff->AddBuffTime(BuffType::Speed, 60);
    // After a buff has ended, new time counts from now and not from the old end.
    EXPECT_EQ(Lauch::Buff->GetEndTime(BuffType::Speed), Clock::UtcNow() + TicksPerMinute);
    const support::ExpectedErrors expected{"CheckActive not find buffType:Boost"};
    EXPECT_FALSE(Lauch::Buff->CheckActive(BuffType::Boost));
}

TEST_F(FeatureTest, AnOwnedCostumeGivesItsAbilityWornOrNot) {
    const DressConfigInfo row = *Lauch::Dress->DressInfoList.at(1)->ConfigInfo;
    EXPECT_EQ(Lauch::Dress->GetDressAblityValue(row.DressAblityType), 0);
    // Index 1 of the list is the costume saved as Dress_2, since ids start at 1.
    Lauch::Dress->DressInfoList[1]->GetDress();
    EXPECT_EQ(Saved("<Root>.Dress_2.IsOwner"), "1");
    Restart();
    EXPECT_EQ(Lauch::Dress->GetDressAblityValue(row.DressAblityType), row.DressAblityValue);
    // The character still wears costume 1, so the ability above comes from owning the second and
    // not from wearing it.
    EXPECT_EQ(Lauch::Dress->UseDressDict.at(DressType::Character)->Value(), 1);
    Lauch::Dress->ChangeDress(Lauch::Dress->DressInfoList[1]->ConfigInfo);
    EXPECT_EQ(Saved("<Root>.DressUse_Character"), "2");
}

TEST_F(FeatureTest, ARobotChargeReplacesWhatWasLeft) {
    World().ClearBotManager->AddOnceTime(600);
    World().ClearBotManager->AddOnceTime();
    // The second charge replaces the 600 s instead of adding to them, so exactly AdRobotTime is
    // left.
    EXPECT_EQ(World().ClearBotManager->GetLeftTime(), FromSeconds(Lauch::App->AdRobotTime));
    EXPECT_EQ(Saved("<Root>.World1.ClearBotManager.EndTime"),
              ToText(Clock::UtcNow() + FromSeconds(Lauch::App->AdRobotTime)));
    Restart(Duration(Lauch::App->AdRobotTime - 60));
    // The tolerance of a second allows for time that passes while the game starts.
    EXPECT_NEAR(ToSeconds(World().ClearBotManager->GetLeftTime()), 60, 1);
    // Two minutes with about one left would give roughly -60 s, but the time left stops at 0.
    Jump(2min);
    EXPECT_EQ(World().ClearBotManager->GetLeftTime(), 0);
}

TEST_F(FeatureTest, TheFirstDisturbanceOfEachKindIsCertainOnceTheLevelAllowsIt) {
    EXPECT_EQ(World().DisturbingCustomerManager->GetSleepProbability(), 0);
    StartAtLevel(10);
    EXPECT_EQ(World().DisturbingCustomerManager->GetSleepProbability(), 1);
    // A saved 0 means that the certain first time has been used up, so after the restart the
    // configured probability applies.
    EXPECT_EQ(Saved("<Root>.World1.DisturbingCustomerManager.HasFirstSleep"), "0");
    Restart();
    EXPECT_EQ(World().DisturbingCustomerManager->GetSleepProbability(), Lauch::App->SleepCustomerProbability);
    // Each kind has its own first time: the sleeper's is spent, while the photographer's is still
    // certain.
    EXPECT_EQ(World().DisturbingCustomerManager->GetPhotoProbability(), 1);
}

TEST_F(FeatureTest, FreeRewardsCoolDownAndComeBackAfterADay) {
    const auto offers = [] { return Lauch::World->TimeFreeInfo; };
    // A negative time means that a reward can be taken already.
    EXPECT_LT(offers()->GetNextGetRewardTime(), 0);
    for (TimeFreeRewardInfo* reward : offers()->TimeFreeRewardInfoList) offers()->GetReward(*reward);
    EXPECT_EQ(offers()->GetNextGetRewardTime(), 20 * TicksPerHour);
    // The 20 hours are over, yet after 23 the rewards still count as taken.
    Restart(23h);
    EXPECT_TRUE(offers()->IsGetAllReward());
    // 23 and 2 make 25 hours, past a full day, and the claims are reset.
    Restart(2h);
    EXPECT_EQ(Saved("<Root>.TimeFreeInfo.TimeFreeRewardInfo66.IsGet"), "0");
}

}  // namespace
}  // namespace game
