/*
 * Drives the world model through the game fixture and checks both the live objects and the text
 * saved under their keys. Steps within a test build on one another, so their order matters. The
 * mission board is tested apart from the world, with small parties that log what they are told.
 */
#include "game/common/ConstClassValue.h"
#include "support/GameTest.h"
#include "world/model/MissionData.h"
#include "world/model/WorldOfflineManager.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using WorldModel = support::GameTest;

TEST_F(WorldModel, LevelElevenOpensTheNextWorldWhichKeepsItsOwnThresholds) {
    Lauch::World->AddNewWorld();
    LevelInfo& second = *Lauch::World->GetWorldInfo(2)->LevelInfo;
    second.AddBuildExp(100000);
    EXPECT_EQ(second.Level->Value(), 2) << "One call gains one level.";
    // Zero experience still lets a call use what the first one left. At one level a call, nine
    // calls go from 2 to 11, and the other three must not pass it.
    for (int i = 0; i < 12; ++i) second.AddBuildExp(0);
    EXPECT_EQ(second.Level->Value(), 11);

    Restart(10min);
    EXPECT_EQ(World().WorldID, 1);
    EXPECT_NEAR(World().WorldOfflineManager->OfflineSec, 600, 1);
    EXPECT_EQ(Saved("Velloway_MaxWorldID"), "3");
    EXPECT_EQ(Saved("<Root>.World2.LevelInfo.WorldLevel"), "11");
    // World 3 exists without a second AddNewWorld, so reaching level 11 opened it.
    EXPECT_EQ(Lauch::World->GetWorldInfo(3)->LevelInfo->LevelConfigInfo->WorldID, 2);
}

TEST_F(WorldModel, AStationsFiguresFollowItsLevelAndChoice) {
    ProduceInfo& oven = *World().ProduceInfoList.at(0);
    EXPECT_EQ(oven.GetLevelValue(0, "Speed"), 2);
    EXPECT_EQ(oven.GetLevelValue(5, "Capacity"), 34);
    oven.LevelInfo->SelectIndex(2);
    EXPECT_FLOAT_EQ(oven.GetLevelValue(5, "Speed"), 2 / 3.5f);
    EXPECT_EQ(oven.GetLevelValue(5, "Price"), 0);
    EXPECT_EQ(oven.GetLevelUpCost(2, GoodType::Gold).Count, 0);

    World().CashierDeskInfoList.at(1)->SaveCollectGold->SetValue(7.5);
    // The list counts from zero and the keys from one, so at(1) is CashierDesk_2. The {0} is a
    // literal part of the key.
    EXPECT_EQ(Saved("<Root>.World1.CashierDesk_2.Gold_{0}"), "7.5");
}

TEST_F(WorldModel, StaffAreHiredInOrderAndTheirTracksRiseInTurn) {
    HireInfo &first = *World().HRRoomInfo->HireInfoList.at(0), &second = *World().HRRoomInfo->HireInfoList.at(1);
    EXPECT_FALSE(second.CanShowUnlock());
    first.UnlockHire(true);
    EXPECT_TRUE(second.CanShowUnlock());

    const int before = first.GetAllLevel();
    first.UpgradeHire(false);
    EXPECT_EQ(first.GetAllLevel(), before) << "There is no money.";
    // Passing true upgrades without money. Three upgrades raise capacity by only one because the
    // others go to other tracks.
    for (int i = 0; i < 3; ++i) first.UpgradeHire(true);
    EXPECT_EQ(first.CapacityLevelData->Level(), first.ConfigInfo->CapacityInitLevel + 1);
    EXPECT_EQ(Saved("<Root>.World1.HRRoom.Hire_1.Unlock"), "1");
}

struct Party : Object, ISendTaskInterface, IReceiveTaskerInterface {
    Party(std::string& log, char letter) : Log(log), Letter(letter) {}
    void ChangeReceiver() override {}
    void CompleteMission(MissionInfo&) override { Log += Letter; }
    void FailMission(MissionInfo&) override { Log += '!'; }

    // Shared by both parties, so the order of letters shows who was told first.
    std::string& Log;
    char Letter;
};

TEST_F(WorldModel, TheBoardOrdersTasksAndTellsTheSenderFirst) {
    std::string told;
    Party station(told, 's'), worker(told, 'w');
    MissionData& board = *DataNodeVariable::Create<MissionData>("Board");
    const Ref payload = GetItemMissionData::Create(ProduceItemType::Pizza);
    const Ref older = board.SendMission(MissionType::GetItem, station, 0, payload);
    const Ref newer = board.SendMission(MissionType::PlayWork, station, 0);
    const Ref urgent = board.SendMission(MissionType::PlayWork, station, 5);
    // Priority 5 goes ahead of both zeros, which keep the order they were sent in.
    EXPECT_THAT(board.UnReceiveMissionList(), testing::ElementsAre(urgent.Get(), older.Get(), newer.Get()));

    EXPECT_TRUE(board.ReceiveMission(*older, worker));
    EXPECT_FALSE(board.ReceiveMission(*older, station));
    board.CompleteMission(*older);
    board.DropAllMissions();
    // An added '!' would mean that dropping the two open missions reported a failure.
    EXPECT_EQ(told, "sw");
    // A Ref does not keep its object alive: these turn false once the board lets go, and the
    // payload goes with its mission.
    EXPECT_FALSE(older || payload || urgent);
}

}  // namespace
}  // namespace game
