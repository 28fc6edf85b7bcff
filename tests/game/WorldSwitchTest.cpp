/*
 * Switches between two worlds, once from a prepared state and then fifty times at random moments,
 * and checks that nothing of the old world lingers. Travel() requests the other world and waits
 * until play has resumed there; between switches an automatic player keeps the game busy. Leaks
 * show up as growth in a census of entities, state machines and event subscribers.
 */
#include "base/Random.h"
#include "characters/robot/RobotEntityChild.h"
#include "game/common/GameEvents.h"
#include "game/shell/procedures/MapProcedures.h"
#include "game/shell/procedures/PlayProcedures.h"
#include "playtest/Autoplayer.h"
#include "support/GameTest.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/procedure/FsmComponent.h"
#include "tarnikhost/procedure/ProcedureComponent.h"
#include "world/WorldEntity.h"
#include "world/model/MissionData.h"
#include "world/money/MoneyEntity.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class WorldSwitch : public support::GameTest {
protected:
    WorldSwitch() { m_Settings.FramesPerSecond = 15; }

    // A new one each time: errands do not carry over to another world.
    playtest::Autoplayer Player() { return playtest::Autoplayer(Game()); }

    // World IDs are 1 and 2, so 3 minus the current one gives the other. A failed ASSERT only
    // leaves this method, so a caller that must stop as well wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Travel() {
        const int other = 3 - World().WorldID;
        ProcedureWorldTransition::RequestWorld(other);
        ASSERT_TRUE(PlayUntil([&] { return World().WorldID == other; }, 5s));
        ASSERT_TRUE(PlayUntil([] { return Lauch::Procedure->CurrentProcedure().As<ProcedureBattle>(); }, 5s));
    }

    // A type that has no pool yet counts as 0.
    static int InUse(std::string_view typeName) {
        const auto pools = ReferencePool::GetAllReferencePoolInfos();
        const auto pool =
            std::ranges::find(pools, typeName, [](const auto& each) { return std::string_view(each.Type->Name); });
        return pool == pools.end() ? 0 : pool->UsingReferenceCount;
    }

    // Banknotes are left out: their number follows the money that lies about.
    static std::array<int, 3> Census() {
        const int entities = Lauch::Entity->EntityCount() - Lauch::Entity->GetEntityGroup<MoneyEntity>()->EntityCount();
        return {entities, Lauch::Fsm->Count(), InUse("EventSubscriber")};
    }
};

TEST_F(WorldSwitch, LeavesNoTaskOrPauseBehindAndFindsAHiddenDockAgain) {
    Build(ModuleType::CashierDesk);
    Lauch::World->MaxWorldID->SetValue(2);
    Restart();
    Frames(2);
    // Refers to the first world's board and is read again after the switch, when its open missions
    // must have been withdrawn.
    const MissionData& board = *World().MissionData;
    ASSERT_FALSE(board.UnReceiveMissionList().empty());
    ASSERT_FALSE(WorldEntity::Current()->GetEntityChild<RobotEntityChild>()->Root->IsActiveSelf());

    ASSERT_NO_FATAL_FAILURE(Travel());
    EXPECT_TRUE(board.UnReceiveMissionList().empty());
    // Starts from 0 so that a handler left behind by the old world would show when the event
    // fires, which FireNow does at once.
    WorldEntity::Current()->paushCount = 0;
    Lauch::Event->FireNow(Lauch::App, ChangeGuideStateEventArg::Create(false));
    EXPECT_EQ(WorldEntity::Current()->paushCount, 0);

    Play(2s);
    ASSERT_NO_FATAL_FAILURE(Travel());
    EXPECT_TRUE(WorldEntity::Current()->GetEntityChild<RobotEntityChild>());
}

// World 1 is complete and staffed, with special orders running; world 2 is new, so its door opens on the way.
TEST_F(WorldSwitch, FiftyAtRandomMomentsLeaveBothWorldsPlayableAndNothingBehind) {
    BuildEverything();
    for (HireInfo* hire : World().HRRoomInfo->HireInfoList) hire->UnlockHire(true);
    World().LevelInfo->Level->SetValue(11);
    Restart();

    // The fixed seed gives the same sequence of play times in every run.
    RandomSource dice(7);
    std::array<int, 3> first{};
    // Each pass travels there and back, so 25 passes make 50 switches and each ends in the first
    // world.
    for (int switches = 0; switches < 50; switches += 2) {
        Player().PlayFor(dice.Range(0.f, 20.f));
        ASSERT_NO_FATAL_FAILURE(Travel());
        Player().PlayFor(dice.Range(0.f, 6.f));
        ASSERT_NO_FATAL_FAILURE(Travel());
        // Taken after a full round trip, so whatever the first visit to world 2 creates for good
        // is already counted.
        if (switches == 0) first = Census();
    }
    // A guest or two may have come in while the curtain lifted.
    constexpr int Slack = 6;
    for (size_t i = 0; i < first.size(); ++i) EXPECT_LE(Census()[i], first[i] + Slack) << i;

    const double before = Gold();
    Player().PlayFor(90);
    // Gold may be earned or spent, so any change shows that the world is still being played.
    EXPECT_NE(Gold(), before);
    // The even number of switches ended in world 1, so this one leads to world 2, where the door
    // must open.
    Travel();
    Player().PlayToLevel(2);
    EXPECT_TRUE(World().DoorInfo->IsUnlocked());
}

}  // namespace
}  // namespace game
