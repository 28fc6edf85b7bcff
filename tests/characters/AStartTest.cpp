/*
 * Runs the path search on a small hand-linked graph and reads the result from the points
 * themselves: their parents, costs and remaining neighbours. The distance function is shared
 * static state, so the fixture sets it before each test.
 */
#include "characters/search/AStart.h"

#include <gmock/gmock.h>

namespace game {
namespace {

struct AStartTest : testing::Test {
    AStartTest() {
        AStart::GetDistanceFun() = [](const IPoint& a, const IPoint& b) {
            return glm::distance(a.PointVec(), b.PointVec());
        };
    }

    static void Link(std::initializer_list<PointInfo*> chain) {
        for (auto point = chain.begin(); point + 1 != chain.end(); ++point) {
            point[0]->SurroundPoints.push_back(point[1]);
            point[1]->SurroundPoints.push_back(point[0]);
        }
    }

    PointInfo* Start = PointInfo::Create({0, 0, 0});
    PointInfo* Lure = PointInfo::Create({4, 0, 0});
    PointInfo* Side = PointInfo::Create({0, 0, 1});
    PointInfo* Bend = PointInfo::Create({0, 0, 3});
    PointInfo* End = PointInfo::Create({8, 0, 0});
};

// By way of Lure, Bend costs 4 + 5 = 9; by way of Side it costs 1 + 2 = 3, so Side must become its
// parent.
TEST_F(AStartTest, APointTakesTheCheaperParentAndClosedNeighboursAreDropped) {
    Link({Start, Lure, Bend, End});
    Link({Start, Side, Bend});
    AStart::StartAStar(*Start, *End);
    EXPECT_EQ(End->Parent, Bend);
    EXPECT_EQ(Bend->Parent, Side);
    EXPECT_EQ(Bend->G, 3);
    EXPECT_THAT(Bend->SurroundPoints, testing::ElementsAre(End));
}

TEST_F(AStartTest, AnUnreachableEndGetsNoParentAndAReusedPointStartsAfresh) {
    Link({Start, Lure});
    AStart::StartAStar(*Start, *End);
    EXPECT_EQ(End->Parent, nullptr);

    // The pool hands the released object out again, so a cost or parent left from the search would
    // show here.
    ReferencePool::Release(Lure);
    const PointInfo* reused = PointInfo::Create({1, 1, 1});
    ASSERT_EQ(reused, Lure);
    EXPECT_EQ(reused->F(), 0);
    EXPECT_EQ(reused->Parent, nullptr);
}

}  // namespace
}  // namespace game
