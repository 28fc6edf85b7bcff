#include "base/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Toucher : Component, TriggerListener {
    // Enter is "(", stay "." and exit ")".
    std::string Heard;

    void OnTriggerEnter(Collider&) override { Heard += '('; }
    void OnTriggerStay(Collider&) override { Heard += '.'; }
    void OnTriggerExit(Collider&) override { Heard += ')'; }
};

class Floor : public support::EngineTest {
protected:
    Floor() { m_FrameSeconds = 0.0201f; }

    SceneObject& m_Walker = Spawn("components: {CharacterController: {}}");
    CharacterController& m_Controller = *m_Walker.GetComponent<CharacterController>();
};

TEST_F(Floor, TurnedTriggerTellsBothSidesAndFollowsItsSize) {
    SceneObject& pad = Spawn(R"({position: [2, 0, 2], rotation: [0, 45, 0],
                                 components: {BoxCollider: {IsTrigger: true, Size: [8, 1, 1]}}})");
    const Toucher& onPad = pad.AddComponent<Toucher>();
    const Toucher& onWalker = m_Walker.AddComponent<Toucher>();
    Frames();
    pad.GetComponent<BoxCollider>()->Size = {1, 1, 8};
    Frames(3);
    m_Walker.SetPosition({96, 0, 0});
    Frames(2);
    EXPECT_EQ(onPad.Heard, "(...)");
    EXPECT_EQ(onWalker.Heard, "(...)");
}

TEST_F(Floor, ContactEndsWhenEitherSideIsSwitchedOffOrDestroyed) {
    SceneObject& door = Spawn("components: {BoxCollider: {IsTrigger: true}}");
    const Toucher& toucher = door.AddComponent<Toucher>();
    Frames();
    door.SetActive(false);
    Frames();
    EXPECT_EQ(toucher.Heard, "(.)");
    door.SetActive(true);
    Frames();
    m_Walker.SetActive(false);
    m_Walker.SetActive(true);
    m_Walker.Destroy();
    Frames(3);
    EXPECT_EQ(toucher.Heard, "(.)(.)(.)");
}

// The camera looks down at the floor from ahead and to the right, and the body drawn upright hides the floor behind its
// feet; a place on the floor counts the feet up to its reach in front of it, toward the camera, also where they stand a
// square of the broad phase further on, and no further behind it than before.
TEST_F(Floor, APlaceOnTheFloorCountsFeetInFrontOfItTowardTheCamera) {
    Spawn("{rotation: [50, 215, 0], components: {FloorViewer: {}}}");
    SceneObject& pad = Spawn(R"({position: [1.4, 0, 2], components: {BoxCollider: {IsTrigger: true,
                                 TouchedByFeet: true, ViewerReach: 1, Center: [0, 0.5, 0], Size: [0.8, 1, 0.8]}}})");
    const Toucher& toucher = pad.AddComponent<Toucher>();
    // The middle of the edge of the touched ground nearest the camera, and the step toward the camera.
    const Vec3 nearEdge(1.4f, 0, 2.9f), farEdge(1.4f, 0, 1.1f),
        viewer(std::sin(glm::radians(35.f)), 0, std::cos(glm::radians(35.f)));
    struct Case {
        Vec3 feet;
        bool touches;
    };
    const auto expect = [&](const std::initializer_list<Case>& cases) {
        for (const auto& [feet, touches] : cases) {
            m_Walker.SetPosition({0, -10, 0});
            Frames(2);
            const size_t before = toucher.Heard.size();
            m_Walker.SetPosition(feet);
            Frames(2);
            EXPECT_EQ(toucher.Heard.substr(before).starts_with("("), touches) << feet.x << ", " << feet.z;
        }
    };
    expect({{nearEdge + viewer * 0.95f, true},
            {nearEdge + viewer * 1.05f, false},
            {farEdge - viewer * 0.05f, false},
            {nearEdge - viewer * 0.05f, true}});
    // Below zero it reaches as far the other way, behind the place, and no further in front of it.
    pad.GetComponent<BoxCollider>()->ViewerReach = -1;
    expect({{farEdge - viewer * 0.95f, true},
            {farEdge - viewer * 1.05f, false},
            {nearEdge + viewer * 0.05f, false},
            {farEdge + viewer * 0.05f, true}});
}

// A pile of money reaches out toward the camera like a place on the floor, but where a pad lies in that reach the
// ground is the pad's: whoever stands on the pad there does not touch the pile, while whoever stands in the pile's own
// touch does, on a pad or not.
TEST_F(Floor, AReachThatGivesWayLeavesAPadItsGround) {
    Spawn("{rotation: [50, 215, 0], components: {FloorViewer: {}}}");
    SceneObject& pile = Spawn(R"({position: [1.4, 0, 2], components: {BoxCollider: {IsTrigger: true, ViewerReach: 1,
                                  ReachGivesWayToPads: true, Center: [0, 0.5, 0], Size: [0.8, 1, 0.8]}}})");
    const Toucher& toucher = pile.AddComponent<Toucher>();
    const Vec3 nearEdge(1.4f, 0, 2.9f), viewer(std::sin(glm::radians(35.f)), 0, std::cos(glm::radians(35.f)));
    const Vec3 reached = nearEdge + viewer * 0.7f, own = nearEdge - viewer * 0.05f;
    const auto touchesFrom = [&](const Vec3& feet) {
        m_Walker.SetPosition({0, -10, 0});
        Frames(2);
        const size_t before = toucher.Heard.size();
        m_Walker.SetPosition(feet);
        Frames(2);
        return toucher.Heard.substr(before).starts_with("(");
    };
    EXPECT_TRUE(touchesFrom(reached));
    SceneObject& pad = Spawn(Format(R"({{position: [{0}, 0, {1}], components: {{BoxCollider: {{IsTrigger: true,
                                        TouchedByFeet: true, Center: [0, 0.5, 0], Size: [0.6, 1, 0.6]}}}}}})",
                                    reached.x, reached.z));
    EXPECT_FALSE(touchesFrom(reached)) << "on the pad";
    pad.SetPosition(own);
    EXPECT_TRUE(touchesFrom(own)) << "in the pile's own touch, on the pad";
}

TEST_F(Floor, CapsuleSlidesAlongAThinWallAtAnySpeedAndOverTheGround) {
    Spawn("{position: [0, -0.5, 0], components: {BoxCollider: {Size: [500, 1, 500]}}}");
    Spawn("{position: [0, 1, 2], components: {BoxCollider: {Size: [200, 2, 0.02]}}}");
    m_Controller.Move({30, 0, 30});
    EXPECT_NEAR(m_Walker.Position().x, 30, 0.01);
    EXPECT_NEAR(m_Walker.Position().z, 1.49, 0.01);
}

// A walk that meets a table slantwise goes on along its face at the part of its speed that runs along the face, however
// the table is turned, and on past where the box of its chairs goes beyond the table.
TEST_F(Floor, CapsuleSlidesAlongATurnedTableThatItMeetsSlantwise) {
    constexpr float Stride = 4.f / 60, Strides = 50, Slant = glm::radians(40.f);
    // The table's front face lies 0.6 out from its middle, and the walk begins 1.6 out, so the body meets it after
    // 0.5 and slides along it to beyond the end of the table itself.
    constexpr float Start = 1.6f, Touching = 0.6f + 0.5f, Aside = 1.2f;
    for (const float turn : {0.f, 15.f, 30.f, 45.f, 70.f}) {
        SceneObject& table = Spawn(Format(R"({{rotation: [0, {0}, 0], children: [
            {{position: [0, 0.45, 0], components: {{BoxCollider: {{Size: [1.2, 0.9, 1.2]}}}}}},
            {{position: [0, 0.45, 0], components: {{BoxCollider: {{Size: [2.64, 0.9, 1.2]}}}}}}]}})",
                                          turn));
        for (const float side : {-1.f, 1.f}) {
            const Vec3 along = table.Rotation() * Vec3(side, 0, 0), out = table.Rotation() * Vec3(0, 0, -1);
            const Vec3 start = out * Start - along * Aside;
            m_Walker.SetPosition(start);
            for (int i = 0; i < Strides; ++i)
                m_Controller.Move((along * std::sin(Slant) - out * std::cos(Slant)) * Stride);
            const Vec3 moved = m_Walker.Position() - start;
            EXPECT_NEAR(glm::dot(moved, out), Touching - Start, 0.01f) << turn << " degrees, side " << side;
            EXPECT_NEAR(glm::dot(moved, along), Strides * Stride * std::sin(Slant), 0.01f)
                << turn << " degrees, side " << side;
        }
        table.Destroy();
        Frames();
    }
}

// A walk whose line passes a hair beside a corner rounds it instead of standing nearly still against it for a second;
// one that meets a wall head on, or walks into the nook of two solids, still stops there.
TEST_F(Floor, CapsuleRoundsACornerThatItMeetsNearlyHeadOn) {
    constexpr float Stride = 4.f / 60;
    struct Case {
        Vec3 start, way;
        float past;  // How far along the walk it must get in 60 strides, or at most when negative.
    };
    Spawn("{position: [0, 0.45, 0], components: {BoxCollider: {Size: [2, 0.9, 2]}}}");
    Spawn("{position: [6, 0.45, 0.5], components: {BoxCollider: {Size: [2, 0.9, 3]}}}");
    Spawn("{position: [6, 0.45, -2], components: {BoxCollider: {Size: [4, 0.9, 2]}}}");
    Spawn("{position: [-7, 0.45, 0], components: {BoxCollider: {Size: [6, 0.9, 2]}}}");
    const Vec3 slant = glm::normalize(Vec3(0.2f, 0, -1));
    for (const auto& [start, way, past] :
         {Case{{-1.402f, 0, 3}, slant, 3.f}, Case{{1.402f, 0, 3}, slant * Vec3(-1, 1, 1), 3.f},
          Case{{-7, 0, 3}, {0, 0, -1}, -1.55f}, Case{{4.6f, 0, 1.8f}, glm::normalize(Vec3(1, 0, -1)), -1.6f}}) {
        m_Walker.SetPosition(start);
        for (int i = 0; i < 60; ++i) m_Controller.Move(way * Stride);
        const float along = glm::dot(m_Walker.Position() - start, way);
        if (past > 0)
            EXPECT_GT(along, past) << start.x;
        else
            EXPECT_LT(along, -past) << start.x;
    }
}

// A trial walk at a place ends where walking at it, aimed afresh at every step, would leave the body, and leaves the
// body where it stood: past the corner of a box that the straight line grazes, and against a wall that it meets head
// on.
TEST_F(Floor, TrialWalkEndsWhereWalkingWouldAndMovesNothing) {
    constexpr float Stride = 4.f / 60, Most = 4;
    Spawn("{position: [0, 0.45, 0], components: {BoxCollider: {Size: [2, 0.9, 2]}}}");
    Spawn("{position: [-7, 1, 0], components: {BoxCollider: {Size: [6, 2, 0.4]}}}");
    struct Case {
        const char* Name;
        Vec3 Start, Goal;
        bool IsPast;
    };
    for (const Case& each : {Case{"grazing a corner", {-1.3f, 0, 2.5f}, {-1.1f, 0, -3}, true},
                             Case{"into a wall", {-7, 0, 2}, {-7, 0, -3}, false}}) {
        m_Walker.SetPosition(each.Start);
        const Vec3 trial = m_Controller.WalkToward(each.Goal, Most, 0.25f);
        EXPECT_EQ(m_Walker.Position(), each.Start) << each.Name << ": the body stays";
        for (float gone = 0; gone < Most; gone += Stride) {
            const Vec3 left = each.Goal - m_Walker.Position();
            if (glm::length(left) < Stride) break;
            m_Controller.Move(glm::normalize(left) * Stride);
        }
        EXPECT_LT(glm::distance(trial, m_Walker.Position()), 0.1f) << each.Name;
        EXPECT_EQ(trial.z < -1, each.IsPast) << each.Name << ": past what stands in the line";
    }
}

// A walk that meets the end of a counter that stands against a wall so nearly head on that it would slide on at less
// than half its speed stops there, rather than being carried into the nook between the two; one that leans more along
// that end slides into the nook as it means to, and one that leans the other way slides on past the open corner.
TEST_F(Floor, CapsuleStopsAtTheEndOfACounterRatherThanSlideIntoItsNookByAWall) {
    constexpr float Stride = 4.f / 60;
    Spawn("{position: [0, 0.45, -0.2], components: {BoxCollider: {Size: [12, 0.9, 0.4]}}}");
    Spawn("{position: [1.6, 0.45, 0.8], components: {BoxCollider: {Size: [3.2, 0.9, 1.6]}}}");
    const float radius = m_Controller.Radius;
    struct Case {
        float degrees;  // from head on, toward the wall where positive
        float fromZ, leastZ, mostZ;
    };
    for (const auto& [degrees, fromZ, leastZ, mostZ] :
         {Case{35, 2.2f, 0.9f, 1.3f}, Case{-35, 0.4f, 1.6f + radius, 9}, Case{55, 3.6f, 0, radius + 0.01f}}) {
        const Vec3 way(std::cos(glm::radians(degrees)), 0, -std::sin(glm::radians(degrees)));
        m_Walker.SetPosition({-2, 0, fromZ});
        for (int i = 0; i < 60; ++i) m_Controller.Move(way * Stride);
        EXPECT_GT(m_Walker.Position().z, leastZ) << degrees << " degrees";
        EXPECT_LT(m_Walker.Position().z, mostZ) << degrees << " degrees";
        EXPECT_EQ(m_Controller.ClearPlace(), m_Walker.Position()) << degrees << " degrees: ends inside a solid";
    }
}

// A walk that meets a table's side head on is led along it and passes the nearer end that leaves room, wherever it
// meets it; in the middle of a long side it stops, as it does where the side meets a wall or another solid. A walk
// that leans a little toward the end that has no room passes the other. One that meets a side at a slant, where part of
// the body is past its end already, passes that end rather than slide the length of the side the other way. Nor is it
// led past an end into a gap that its walk would end in, such as the one between an oven and a wall.
TEST_F(Floor, CapsuleMeetingASideHeadOnNearItsEndPassesIt) {
    constexpr float Stride = 4.f / 60;
    struct Case {
        const char* what;
        std::vector<std::string> solids;
        float startX;
        bool passes;
        float lean = 0;
    };
    const std::string table = "{position: [0, 0.45, 0], components: {BoxCollider: {Size: [1.2, 0.9, 1.2]}}}";
    const Case cases[] = {
        {"a table, a little off its middle", {table}, 0.25f, true},
        {"a table, by its left end", {table}, -0.5f, true},
        {"the middle of a table with its chairs, which are one box with it",
         {table, "{position: [0, 0.45, 0], components: {BoxCollider: {Size: [2.64, 0.9, 1.2]}}}"},
         0.1f,
         true},
        {"the middle of a long counter",
         {"{position: [0, 0.45, 0], components: {BoxCollider: {Size: [4, 0.9, 1.2]}}}"},
         0.3f,
         false},
        {"a table whose near end stands against a wall",
         {table, "{position: [1.2, 1, 0], components: {BoxCollider: {Size: [1.2, 2, 6]}}}"},
         0.3f,
         false},
        {"a table whose far end stands against a wall, met leaning toward the wall",
         {table, "{position: [-1.2, 1, 0], components: {BoxCollider: {Size: [1.2, 2, 6]}}}"},
         0.25f,
         true,
         -0.08f},
        {"a long counter, by its end",
         {"{position: [0, 0.45, 0], components: {BoxCollider: {Size: [4, 0.9, 1.2]}}}"},
         1.6f,
         true},
        {"a long counter, a quarter of the way along",
         {"{position: [0, 0.45, 0], components: {BoxCollider: {Size: [4, 0.9, 1.2]}}}"},
         -1.1f,
         true},
        {"a bar, whose top reaches back beyond its stools, by the stools' end",
         {"{position: [0, 0.45, -0.9], components: {BoxCollider: {Size: [2.2, 0.9, 1.2]}}}",
          "{position: [0, 0.45, 0.1], components: {BoxCollider: {Size: [2.2, 0.9, 0.8]}}}"},
         0.7f,
         true},
        {"a long counter, met at a slant away from its end with part of the body past that end",
         {"{position: [0, 0.45, 0], components: {BoxCollider: {Size: [8, 0.9, 1.2]}}}"},
         -4.33f,
         true,
         0.7f},
        {"a long counter, met at a slant away from its end with all of the body before it",
         {"{position: [0, 0.45, 0], components: {BoxCollider: {Size: [8, 0.9, 1.2]}}}"},
         -3.93f,
         false,
         0.7f},
        {"an oven against a wall that ends just past it, by the end beside that gap, leaning toward the other end",
         {"{position: [0, 0.45, -0.2], components: {BoxCollider: {Size: [3.2, 0.9, 1.6]}}}",
          "{position: [1.9, 1, -1.2], components: {BoxCollider: {Size: [8.2, 2, 0.4]}}}"},
         -1.2f,
         false,
         0.27f},
        {"a wall whose end runs on into a door's post, which the grid holds in the next of its cells",
         {"{position: [9, 1, 0.2], components: {BoxCollider: {Size: [6, 2, 0.8]}}}",
          "{position: [5.699, 1, 0.2], components: {BoxCollider: {Size: [0.6, 2, 0.8]}}}"},
         6.55f,
         true},
        {"three tables side by side, by the middle one's middle",
         {table, "{position: [1.2, 0.45, 0], components: {BoxCollider: {Size: [1.2, 0.9, 1.2]}}}",
          "{position: [-1.2, 0.45, 0], components: {BoxCollider: {Size: [1.2, 0.9, 1.2]}}}"},
         0,
         false},
    };
    for (const Case& c : cases) {
        std::vector<SceneObject*> spawned;
        for (const std::string& solid : c.solids) spawned.push_back(&Spawn(solid));
        m_Walker.SetPosition({c.startX, 0, 2});
        for (int i = 0; i < 90; ++i) m_Controller.Move(Vec3(c.lean, 0, -1) * Stride);
        const float z = m_Walker.Position().z;
        EXPECT_EQ(m_Controller.ClearPlace(), m_Walker.Position()) << c.what << ": ends inside a solid";
        if (c.passes)
            EXPECT_LT(z, -0.6f) << c.what;
        else
            EXPECT_NEAR(z, 1.1f, 0.02f) << c.what;
        for (SceneObject* solid : spawned) solid->Destroy();
        Frames();
    }
}

// One who walks at a place beyond the end of a counter turns as he goes: led round the end he turns away from head on,
// and slid along the side back toward it, so that where either way carries him over the bound of the rule that moved
// him he would be led and slid by turns. From anywhere round the end, whatever stands by it, he goes on the way he
// first went, or stands, and never walks on the spot.
TEST_F(Floor, CapsuleAimedPastTheEndOfACounterIsNotHeldShakingThere) {
    constexpr float Stride = 4.f / 60;
    const std::string counter = "{position: [0, 0.45, 0], components: {BoxCollider: {Size: [3.2, 0.9, 1.2]}}}";
    const struct {
        const char* what;
        std::vector<std::string> solids;
    } settings[] = {
        {"a counter", {counter}},
        {"a counter with a queue's rope in line with its end",
         {counter, "{position: [1.45, 0.5, 1.9], components: {BoxCollider: {Size: [0.3, 1, 2.6]}}}",
          "{position: [1.45, 0.5, 4.5], components: {BoxCollider: {Size: [0.3, 1, 2.6]}}}"}},
        {"a counter before a wall",
         {counter, "{position: [0, 1, -2.2], components: {BoxCollider: {Size: [16, 2, 0.4]}}}"}},
    };
    for (const auto& [what, solids] : settings) {
        std::vector<SceneObject*> spawned;
        for (const std::string& solid : solids) spawned.push_back(&Spawn(solid));
        for (const Vec2& target : {Vec2(-0.9f, 2), Vec2(-2.5f, 1.5f), Vec2(-2.5f, 3), Vec2(-1, 2), Vec2(0, 1)}) {
            for (float x = 1.9f; x < 3.6f; x += 0.3f) {
                for (float z = -1.6f; z < 1.7f; z += 0.3f) {
                    m_Walker.SetPosition({x, 0, z});
                    if (m_Controller.ClearPlace() != m_Walker.Position()) continue;
                    std::vector<Vec3> way;
                    for (int i = 0; i < 200; ++i) {
                        const Vec3 to = Vec3(target.x, 0, target.y) - m_Walker.Position();
                        if (glm::length(to) < 0.3f) break;
                        m_Controller.Move(glm::normalize(to) * Stride);
                        way.push_back(m_Walker.Position());
                    }
                    // Over the last half second: what he walked, and how far it got him.
                    constexpr size_t Last = 30;
                    if (way.size() <= Last) continue;
                    float walked = 0;
                    for (size_t i = way.size() - Last; i + 1 < way.size(); ++i)
                        walked += glm::distance(way[i], way[i + 1]);
                    const float got = glm::distance(way[way.size() - Last], way.back());
                    EXPECT_TRUE(walked < 0.1f || got > walked / 2)
                        << what << ", from " << x << ", " << z << " to " << target.x << ", " << target.y << ": walked "
                        << walked << " to get " << got << " at " << way.back().x << ", " << way.back().z;
                }
            }
        }
        for (SceneObject* solid : spawned) solid->Destroy();
        Frames();
    }
}

// A walk that meets a table with its chairs head on near one end, leaning a little toward the other, goes round the
// nearer end, the shorter way, whether the table is round or square.
TEST_F(Floor, CapsuleGoesRoundTheNearerEndOfATableAgainstALittleLean) {
    constexpr float Stride = 4.f / 60, Lean = 0.25f;
    for (const float corners : {0.f, 0.3f}) {
        SceneObject& chairs = Spawn(Format(
            "{{position: [0, 0.45, 0], components: {{BoxCollider: {{Size: [2.64, 0.9, 1.2], CornerRadius: {0}}}}}}}",
            corners));
        m_Walker.SetPosition({-1, 0, 2});
        std::optional<float> passedAt;
        for (int i = 0; i < 90 && !passedAt; ++i) {
            m_Controller.Move(Vec3(Lean, 0, -1) * Stride);
            if (m_Walker.Position().z < 0) passedAt = m_Walker.Position().x;
        }
        ASSERT_TRUE(passedAt) << "corners of " << corners;
        EXPECT_LT(*passedAt, -1.32f) << "corners of " << corners;
        EXPECT_EQ(m_Controller.ClearPlace(), m_Walker.Position()) << "corners of " << corners;
        chairs.Destroy();
        Frames();
    }
}

// Where two solids stand in line, as a bar's stools before its top, a walk that slides along the one goes on along the
// other at no less than its part of the speed: the corner of the second, which it grazes as it leaves the first, does
// not hold it.
TEST_F(Floor, CapsuleSlidesOnPastTheSeamOfTwoSolidsInLine) {
    constexpr float Stride = 3.f / 20, Strides = 10;
    const Vec3 way = glm::normalize(Vec3(0.94f, 0, 0.33f));
    Spawn("{position: [0, 0.45, 0], components: {BoxCollider: {Size: [2.2, 0.9, 1.2]}}}");
    Spawn("{position: [0, 0.45, -0.935], components: {BoxCollider: {Size: [2.2, 0.9, 0.87]}}}");
    m_Controller.SkinWidth = 0.12f;
    const Vec3 start(-1.1f - 0.38f, 0, -0.75f);
    m_Walker.SetPosition(start);
    for (int i = 0; i < Strides; ++i) m_Controller.Move(way * Stride);
    EXPECT_NEAR(m_Walker.Position().x, start.x, 0.01f);
    EXPECT_GT(m_Walker.Position().z - start.z, Strides * Stride * way.z - 0.01f);
}

// The solids of round furniture have round corners: a round table for two, a disc over the top with a rod with round
// ends over its chairs, and one for four, a disc over the top and its stools. A walk at either along the diagonal of
// the box around it, where that box's corner would hold the body in the air, comes up to the rim, slides round it and
// passes, and where the box's corner would be a body is left standing.
TEST_F(Floor, CapsuleMeetsRoundFurnitureAtItsRimAndSlidesRoundIt) {
    constexpr float Stride = 1.f / 60, Lean = 0.1f;
    struct Case {
        const char* what;
        std::vector<std::string> solids;
        Vec2 corner;  // of the box around it
        float rim;    // how far its rim reaches from its middle round that corner
    };
    const std::string top =
        "{position: [0, 0.45, 0], components: {BoxCollider: {Size: [1.2, 0.9, 1.2], CornerRadius: 0.6}}}";
    const Case cases[] = {
        {"a round table for two",
         {top, "{position: [0, 0.45, 0], components: {BoxCollider: {Size: [2.64, 0.9, 1.2], CornerRadius: 0.3}}}"},
         {1.32f, 0.6f},
         1.37f},
        {"a round table for four",
         {top, "{position: [0, 0.45, 0], components: {BoxCollider: {Size: [2.64, 0.9, 2.64], CornerRadius: 9}}}"},
         {1.32f, 1.32f},
         1.32f},
    };
    m_Controller.SkinWidth = 0.12f;
    const float radius = m_Controller.Radius - m_Controller.SkinWidth;
    for (const Case& c : cases) {
        std::vector<SceneObject*> spawned;
        for (const std::string& solid : c.solids) spawned.push_back(&Spawn(solid));
        const Vec2 out = glm::normalize(c.corner);
        for (const float lean : {-Lean, Lean}) {
            const Vec2 way = glm::normalize(-out + Vec2(-out.y, out.x) * lean);
            m_Walker.SetPosition(Vec3(out.x, 0, out.y) * 3.f);
            // Where a stride first gets less far along the walk than it would on open floor.
            std::optional<float> met;
            for (int i = 0; i < 480; ++i) {
                const Vec2 before = OnFloor(m_Walker.Position());
                m_Controller.Move(Vec3(way.x, 0, way.y) * Stride);
                const Vec2 after = OnFloor(m_Walker.Position());
                if (!met && glm::dot(after - before, way) < Stride * 0.9f) met = glm::length(before);
            }
            ASSERT_TRUE(met) << c.what;
            EXPECT_LT(*met, c.rim + radius + 0.02f) << c.what << ", leaning " << lean;
            EXPECT_LT(glm::dot(OnFloor(m_Walker.Position()), out), -1) << c.what << ", leaning " << lean;
            EXPECT_EQ(m_Controller.ClearPlace(), m_Walker.Position()) << c.what << ": ends inside a solid";
        }
        const Vec3 inTheCorner = Vec3(out.x, 0, out.y) * (c.rim + radius + 0.05f);
        m_Walker.SetPosition(inTheCorner);
        EXPECT_EQ(m_Controller.ClearPlace(), inTheCorner) << c.what;
        for (SceneObject* solid : spawned) solid->Destroy();
        Frames();
    }
}

// A walk along the room's diagonal, which meets the rim of a round table's chairs at a slant to both of its sides,
// slides round the rim the way it leans and goes on, from either side of the table's corner: it is not led back
// round the side that the rim belongs to, only to meet the rim again. Nor is one that meets a side at a slant near its
// round end, with part of the body past that end, led round it onto the rim, which slides it back: it slides along
// the side. Both at a run and at the slowest walk, whose strides are short.
TEST_F(Floor, CapsuleSlidesRoundTheRimOfATablesChairsThatItMeetsSlantwise) {
    constexpr float Walk = 4.5f;
    struct Case {
        Vec2 from;
        Vec2 way;
        float share;  // of the walk that it gets on along its way at the least
    };
    const Case cases[] = {
        {{-1.8f, -0.6f}, {1, 1}, 0.6f},
        {{1.8f, -0.6f}, {-1, 1}, 0.6f},
        {{-1.1f, -1.3f}, {1, 1}, 0.6f},
        {{-1.89f, 1.41f}, {0.67f, -0.74f}, 0.45f},
        {{-1.89f, -1.41f}, {0.67f, 0.74f}, 0.45f},
        {{2.69f, -1.41f}, {-0.77f, 0.64f}, 0.45f},
    };
    Spawn("{position: [0, 0.45, 0], components: {BoxCollider: {Size: [1.2, 0.9, 1.2], CornerRadius: 0.6}}}");
    Spawn("{position: [0, 0.45, 0], components: {BoxCollider: {Size: [2.64, 0.9, 1.2], CornerRadius: 0.3}}}");
    m_Controller.SkinWidth = 0.12f;
    for (const float stride : {3.f / 20, 0.8f / 20}) {
        for (const Case& c : cases) {
            const Vec2 way = glm::normalize(c.way);
            m_Walker.SetPosition({c.from.x, 0, c.from.y});
            for (int i = 0; i < static_cast<int>(Walk / stride); ++i) m_Controller.Move(Vec3(way.x, 0, way.y) * stride);
            const Vec2 moved = OnFloor(m_Walker.Position()) - c.from;
            const std::string what = Format("from ({0}, {1}) in strides of {2}", c.from.x, c.from.y, stride);
            // Round the rim and along a side at the part of the speed that runs along it.
            EXPECT_GT(glm::dot(moved, way), Walk * c.share) << what;
            EXPECT_EQ(m_Controller.ClearPlace(), m_Walker.Position()) << what << ": ends inside a solid";
        }
    }
}

TEST_F(Floor, CapsuleStopsAtANarrowGapAndLeavesASolidThatItWasPutIn) {
    Spawn("{position: [-1.45, 1, 3], components: {BoxCollider: {Size: 2}}}");
    Spawn("{position: [1.45, 1, 3], components: {BoxCollider: {Size: 2}}}");
    for (int i = 0; i < 100; ++i) m_Controller.Move({0, 0, 0.2f});
    EXPECT_LT(m_Walker.Position().z, 2);
    m_Walker.SetPosition({2.2f, 0, 3});
    for (int i = 0; i < 4; ++i) m_Controller.Move({0.1f, 0, 0});
    EXPECT_GT(m_Walker.Position().x, 2.94);
}

TEST_F(Floor, CapsuleWalksOutOfATableThatStandsAgainstAWall) {
    Spawn("{position: [0, 1, -0.2], components: {BoxCollider: {Size: [2.2, 2, 0.8]}}}");
    Spawn("{position: [0, 1, 0.65], components: {BoxCollider: {Size: [20, 2, 0.3]}}}");
    for (int i = 0; i < 30; ++i) m_Controller.Move({0, 0, 0.05f});
    EXPECT_NEAR(m_Walker.Position().z, 0, 0.01);
    for (int i = 0; i < 30; ++i) m_Controller.Move({0, 0, -0.05f});
    EXPECT_LT(m_Walker.Position().z, -1.1);
}

// The walker stands at the origin when something is built around it. Where it can, it is put a quarter of a unit
// clear of everything, and a way away from the viewer counts half again; where that is not much further, it is put
// where it is not drawn over what was built.
TEST_F(Floor, ClearPlaceIsTheNearestThatDoesNotLieThroughAWall) {
    struct Case {
        const char* what;
        std::vector<std::string> solids;
        Vec3 expected;
        Vec2 towardViewer{0};
        float floorPerHeight = 0;
        bool firstWasBuilt = false;
    };
    const Case cases[] = {
        {"nothing in the way", {}, Vec3(0)},
        {"overlapping a counter's edge",
         {"{position: [0, 1, -1], components: {BoxCollider: {Size: [3.2, 2, 1.6]}}}"},
         {0, 0, 0.55f}},
        {"inside a table by a wall, with no room between them",
         {"{position: [0, 1, -0.2], components: {BoxCollider: {Size: [2.2, 2, 0.8]}}}",
          "{position: [0, 1, 0.65], components: {BoxCollider: {Size: [20, 2, 0.3]}}}"},
         {0, 0, -1.35f}},
        {"inside a counter whose back is nearest, against a wall",
         {"{position: [0, 1, -0.7], components: {BoxCollider: {Size: [4, 2, 2]}}}",
          "{position: [0, 1, 0.4], components: {BoxCollider: {Size: [20, 2, 0.2]}}}"},
         {0, 0, -2.45f}},
        {"pushed out of a table into its neighbour",
         {"{position: [0.3, 1, 0], components: {BoxCollider: {Size: [1.2, 2, 4]}}}",
          "{position: [-1.5, 1, 0], components: {BoxCollider: {Size: [1.2, 2, 4]}}}"},
         {1.65f, 0, 0}},
        {"on a floor slab, which is walked over",
         {"{position: [0, 0.1, 0], components: {BoxCollider: {Size: [9, 0.2, 9]}}}"},
         Vec3(0)},
        {"inside a counter whose back is nearer, seen from the front",
         {"{position: [0, 1, 0.2], components: {BoxCollider: {Size: [3.2, 2, 1.6]}}}"},
         {0, 0, 1.75f},
         {0, 1}},
        {"in a corridor too narrow for the room",
         {"{position: [0, 1, 0], components: {BoxCollider: {Size: [1, 2, 1]}}}",
          "{position: [-0.7, 1, 0], components: {BoxCollider: {Size: [0.2, 2, 20]}}}",
          "{position: [0.7, 1, 0], components: {BoxCollider: {Size: [0.2, 2, 20]}}}"},
         {0, 0, 1},
         {0, 1}},
        // In front, the table would be drawn under his head and shoulders, as the viewer looks down on it.
        {"inside a table, seen from above",
         {"{position: [0, 0.4, 0], components: {BoxCollider: {Size: [1.2, 0.8, 1.2]}}}"},
         {-1.35f, 0, 0},
         {0, 1},
         0.84f},
        // Far enough out to be seen clear of it, he would be a long way from where he stood.
        {"inside a table, seen from above, with no room beside it",
         {"{position: [0, 0.4, 0], components: {BoxCollider: {Size: [1.2, 0.8, 1.2]}}}",
          "{position: [-1.3, 1, 0], components: {BoxCollider: {Size: [0.2, 2, 20]}}}",
          "{position: [1.3, 1, 0], components: {BoxCollider: {Size: [0.2, 2, 20]}}}"},
         {0, 0, 1.35f},
         {0, 1},
         0.84f},
        // Clear of a table just built behind him, he would still be drawn over it: beside it he is not.
        {"before a table just built, drawn over it",
         {"{position: [0, 0.4, -1.15], components: {BoxCollider: {Size: [1.2, 0.8, 1.2]}}}"},
         {1.25f, 0, 0},
         {0, 1},
         0.84f,
         true},
        // Nor is he put on a pad, where standing would pay.
        {"before a table just built, with a pad beside it",
         {"{position: [0, 0.4, -1.15], components: {BoxCollider: {Size: [1.2, 0.8, 1.2]}}}",
          "{position: [1.2, 0.5, 0], components: {BoxCollider: {IsTrigger: true, TouchedByFeet: true, Size: [0.2, 1, "
          "0.2]}}}"},
         {-1.25f, 0, 0},
         {0, 1},
         0.84f,
         true},
        {"before a table that was there",
         {"{position: [0, 0.4, -1.15], components: {BoxCollider: {Size: [1.2, 0.8, 1.2]}}}"},
         Vec3(0),
         {0, 1},
         0.84f},
    };
    for (const Case& c : cases) {
        SystemOf<Physics>().TowardViewer = c.towardViewer;
        SystemOf<Physics>().FloorPerHeight = c.floorPerHeight;
        std::vector<SceneObject*> spawned;
        for (const std::string& solid : c.solids) spawned.push_back(&Spawn(solid));
        const Vec3 place = m_Controller.ClearPlace(c.firstWasBuilt ? spawned.front() : nullptr);
        EXPECT_NEAR(place.x, c.expected.x, 0.01f) << c.what;
        EXPECT_NEAR(place.z, c.expected.z, 0.01f) << c.what;
        EXPECT_EQ(m_Walker.Position(), Vec3(0)) << c.what;
        for (SceneObject* solid : spawned) solid->Destroy();
        Frames();
    }
}

TEST_F(Floor, WhatIsHeldOutReachesOverALowCounterAndUpToAWall) {
    Spawn("{position: [0, 0.45, 1.2], components: {BoxCollider: {Size: [3, 0.9, 1]}}}");
    Spawn("{position: [0, 1, -1], components: {BoxCollider: {Size: [3, 2, 0.4]}}}");
    EXPECT_EQ(m_Controller.ReachAlong({0, 0, 1}, 0.35f, 0.95f), 1);
    EXPECT_NEAR(m_Controller.ReachAlong({0, 0, -2}, 0.35f, 0.95f), 0.45f / 2, 0.005f);
    EXPECT_NEAR(m_Controller.ReachAlong({0, 0, 1}, 0.35f, 0.85f), 0.35f, 0.005f);
}

}  // namespace
}  // namespace engine
