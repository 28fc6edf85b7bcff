/*
 * Runs a walker through a small room with a wall and two doors, and checks the route, the reported
 * state and the scanned grid. The fixture spawns the room first and scans it afterwards, so the
 * grid already holds the colliders. Later changes reach the grid through an area update or a fresh
 * scan, and WalkTo then plays frames until the agent reports its arrival.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavAreas.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A wall across the floor at z = 0 with a gap at each side; the walker is nearer to the left one.
constexpr const char* Room = R"(
components: {NavFloor: {Size: [20, 40]}}
children:
  - {name: Slab, components: {BoxCollider: {Center: [0, -0.5, 0], Size: [20, 1, 40]}}}
  - {name: Touch, components: {BoxCollider: {Size: [20, 2, 40], IsTrigger: true}}}
  - {name: Wall, rotation: [0, 90, 0], components: {BoxCollider: {Size: [0.05, 2, 16]}}}
  - {name: LeftDoor, active: false, position: [-9, 0, 0], components: {BoxCollider: {Size: [2, 2, 1]}}}
  - {name: RightDoor, active: false, position: [9, 0, 0], components: {BoxCollider: {Size: [2, 2, 1]}}}
  - {name: Lane, position: [-9, 0, 0], components: {NavTagArea: {Tag: 2, Size: [2, 1, 2]}}}
  - {name: Walker, position: [-2, 0, -5], components: {PathAgent: {MaxSpeed: 4}}}
)";

struct NavigationTest : support::EngineTest {
    // The members below are initialised before this body runs, so the room exists by the time it
    // is scanned.
    NavigationTest() { Paths.ScanNow(); }

    void SetDoor(const char* name, bool isShut) {
        SceneObject& door = *Floor.Find(name);
        door.SetActive(isShut);
        // The rectangle is given in x and z and matches the door's 2 by 1 footprint. It is needed
        // in both directions, as opening a door changes the grid too.
        Paths.UpdateArea({{door.Position().x - 1, -0.5f}, {door.Position().x + 1, 0.5f}});
    }

    // Asks every frame, as the characters do, and gives the x at which the walker crossed the wall's line.
    std::optional<float> WalkTo(const Vec3& destination) {
        std::optional<float> crossing;
        const auto step = [&] {
            // The band is 0.2 deep, so at speed 4 a frame shorter than 0.05 s cannot step over it.
            // The value stays empty if the walker never comes near the line.
            if (std::abs(Walker.Position().z) < 0.1f) crossing = Walker.Position().x;
            Agent.SetDestination(destination);
            return Agent.ReachedDestination();
        };
        EXPECT_TRUE(PlayUntil(step, 20s));
        return crossing;
    }

    const NavCell& CellAt(const Vec3& position) const { return Paths.Grid()->Cell(Paths.Grid()->NodeAt(position)); }

    // The order of these members matters: the walker is looked up in the floor and the agent on
    // the walker.
    SceneObject& Floor = Spawn(Room);
    SceneObject& Walker = *Floor.Find("Walker");
    PathAgent& Agent = *Walker.GetComponent<PathAgent>();
    Navigation& Paths = SystemOf<Navigation>();
    // The centre of a grid cell, so the tests can compare the final position exactly.
    const Vec3 Beyond{-2.125f, 0, 5.125f};
};

TEST_F(NavigationTest, WalksRoundAWallWithOneSearch) {
    EXPECT_LT(WalkTo(Beyond).value(), -8);
    EXPECT_EQ(Walker.Position(), Beyond);
    // WalkTo sets the same destination again in each frame, which must not start another search.
    EXPECT_EQ(Agent.SearchCount(), 1);
    EXPECT_GT(Walker.Forward().x, 0.5f);
    Frames();
    EXPECT_EQ(Agent.Velocity(), Vec3(0));
}

TEST_F(NavigationTest, ReportsSpeedDistanceAndArrivalForTheCurrentDestination) {
    // Puts the walker on a known cell centre. The next destination is 8 away in x and 6 in z, so
    // the distance is 10, and one second at speed 4 leaves 6.
    WalkTo({-2.125f, 0, -5.125f});
    Agent.SetDestination({5.875f, 0, -11.125f});
    EXPECT_FALSE(Agent.ReachedDestination());
    EXPECT_NEAR(Agent.RemainingDistance(), 10, 0.001f);
    Play(1s);
    EXPECT_NEAR(glm::length(Agent.Velocity()), 4, 0.01f);
    EXPECT_NEAR(Agent.RemainingDistance(), 6, 0.01f);

    Agent.ClearPath();
    const Vec3 stop = Walker.Position();
    Play(1s);
    EXPECT_EQ(Walker.Position(), stop);
    EXPECT_FALSE(Agent.ReachedDestination());
}

TEST_F(NavigationTest, TagsCostButNeverForbid) {
    // The penalty makes the left gap far dearer than the longer way through the right one. Once
    // that is shut, the walker still takes the tagged lane.
    Walker.GetComponent<PathRequester>()->TagPenalties[2] = 30000;
    EXPECT_GT(WalkTo(Beyond).value(), 8);
    SetDoor("RightDoor", true);
    EXPECT_LT(WalkTo({-2, 0, -5}).value(), -8);
}

TEST_F(NavigationTest, WalksStraightThroughASolidThatBlocksNoPath) {
    Floor.Find("Wall")->GetComponent<BoxCollider>()->BlocksPaths = false;
    Paths.ScanNow();
    EXPECT_NEAR(WalkTo(Beyond).value(), Beyond.x, 0.3f);
}

// A margin kept round what a round body meets is as wide at its corners as along its sides: the corners of the tagged
// box are cut, so that it closes no way between its corner and another solid that the body goes through.
TEST_F(NavigationTest, RoundedTagAreaLeavesItsCornersOut) {
    NavTagArea& lane = *Floor.Find("Lane")->GetComponent<NavTagArea>();
    // The half size is 1, so the rounding circle sits 0.5 from the middle on both axes. A cell at
    // 0.875, 0.875 is 0.53 from its centre and falls outside, while 0.625, 0.875 is 0.40 away and
    // stays tagged.
    lane.Rounding = 0.5f;
    lane.Apply();
    Paths.ScanNow();
    struct Case {
        const char* Name;
        Vec3 FromMiddle;
        bool IsTagged;
    };
    for (const Case& each :
         {Case{"its corner", {0.875f, 0, 0.875f}, false}, Case{"another corner", {-0.875f, 0, -0.875f}, false},
          Case{"beside the cut", {0.625f, 0, 0.875f}, true}, Case{"along a side", {0.875f, 0, 0.125f}, true}}) {
        EXPECT_EQ(CellAt(Floor.Find("Lane")->Position() + each.FromMiddle).Tag == 2, each.IsTagged) << each.Name;
    }
}

// Rounded corners are for the player, who slides round them; walkers keep off the whole box, so their ways stay put.
TEST_F(NavigationTest, KeepsOffTheCornersOfASolidThatThePlayerMeetsRounded) {
    SceneObject& door = *Floor.Find("LeftDoor");
    door.GetComponent<BoxCollider>()->CornerRadius = 0.5f;
    door.SetActive(true);
    Paths.ScanNow();
    // This cell is 0.18 from the square corner of the door but 0.38 from the rounded one, so it
    // tells the two shapes apart.
    EXPECT_FALSE(CellAt({-7.875f, 0, 0.625f}).Walkable);
}

TEST_F(NavigationTest, TurnsBackWhenAnObstacleAppears) {
    Agent.SetDestination(Beyond);
    // One second covers about 4 units, which leaves the walker short of the gap when the door
    // shuts.
    Play(1s);
    SetDoor("LeftDoor", true);
    EXPECT_GT(WalkTo(Beyond).value(), 8);
    EXPECT_EQ(Agent.SearchCount(), 2);
}

TEST_F(NavigationTest, ArrivesAtTheClosestReachableCellAndGoesOnWhenAWayOpens) {
    SetDoor("LeftDoor", true);
    SetDoor("RightDoor", true);
    // The walk ends with a reported arrival although the goal is cut off. No crossing is recorded,
    // as the walker stops 0.375 before the wall's line.
    EXPECT_FALSE(WalkTo(Beyond));
    EXPECT_EQ(Walker.Position(), Vec3(Beyond.x, 0, -0.375f));

    SetDoor("RightDoor", false);
    // Lets the agent notice the opened way; otherwise the first check in WalkTo could still see
    // the old arrival.
    Frames();
    EXPECT_TRUE(WalkTo(Beyond));
}

TEST_F(NavigationTest, AStoppedAgentLeavesItsObjectAloneAndRestartsFromThere) {
    WalkTo(Beyond);
    Agent.MayMove = false;
    const Vec3 inTheWall{7, 0, 0.2f};
    Walker.SetPosition(inTheWall);
    Play(1s);
    EXPECT_EQ(Walker.Position(), inTheWall);
    EXPECT_FALSE(Agent.ReachedDestination());

    Agent.MayMove = true;
    Frames();
    // After being moved from outside, the agent must start from where the object is now and not
    // jump back to its former place.
    EXPECT_LT(glm::distance(Walker.Position(), inTheWall), 0.1f);
    WalkTo(Beyond);
    Agent.Teleport({0, 0, 15});
    WalkTo(Beyond);
    EXPECT_EQ(Walker.Position(), Beyond);
}

TEST_F(NavigationTest, PenaltyAreasAddUpButNeverStackOnThemselves) {
    const std::string area =
        "{position: [0, 0, 9], components: {PenaltyArea: {Penalty: 5000, Points: "
        "[[1, 0, 1], [1, 0, -1], [-1, 0, -1], [-1, 0, 1]]}}}";
    SceneObject& first = Spawn(area);
    Frames();
    const int version = Paths.Version();
    // Applying an unchanged area again must leave the grid version alone, and the full scan that
    // follows must not add the penalty a second time.
    first.GetComponent<PenaltyArea>()->Apply();
    Frames();
    EXPECT_EQ(Paths.Version(), version);
    Paths.ScanNow();
    EXPECT_EQ(CellAt({0.9f, 0, 9}).Penalty, 5000);
    EXPECT_EQ(CellAt({1.1f, 0, 9}).Penalty, 0);

    Spawn(area);
    Frames();
    EXPECT_EQ(CellAt({0, 0, 9}).Penalty, 10000);
    first.SetActive(false);
    Frames();
    EXPECT_EQ(CellAt({0, 0, 9}).Penalty, 5000);
}

TEST_F(NavigationTest, WalkersWaitForANewFloorsScanWhichMissesNoChange) {
    Floor.SetActive(false);
    // The floor, but long enough to take three steps to scan.
    std::string longRoom = Room;
    // Replaces just the size of the NavFloor, 8 characters long; the slab's size is written with
    // three numbers and does not match.
    longRoom.replace(longRoom.find("[20, 40]"), 8, "[20, 160]");
    SceneObject& next = Spawn(longRoom);
    SceneObject& walker = *next.Find("Walker");
    walker.GetComponent<PathAgent>()->SetDestination(Beyond);
    Paths.BeginScan();
    // AdvanceScan returns true while steps remain, so the scan is now one step short of its end.
    ASSERT_TRUE(Paths.AdvanceScan() && Paths.AdvanceScan());
    // Without a finished grid the point comes back unchanged.
    EXPECT_EQ(Paths.NearestWalkable({1, 2, 3}), Vec3(1, 2, 3));

    next.Find("LeftDoor")->SetActive(true);
    // The door shuts while the scan is under way, and the finished grid must still show it.
    Paths.UpdateArea({{-10, -0.5f}, {-8, 0.5f}});
    Frames();
    EXPECT_EQ(walker.Position(), Vec3(-2, 0, -5));

    EXPECT_FALSE(Paths.AdvanceScan());
    EXPECT_FALSE(CellAt({-9, 0, 0}).Walkable);
    EXPECT_TRUE(PlayUntil([&] { return walker.Position() == Beyond; }, 20s));
}

}  // namespace
}  // namespace engine
