#include "game/common/camera/GoalPointer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A portrait screen with its middle at the origin, a column of buttons at the top left, one button at the bottom left
// and the guidance line at the top.
const Rect Screen{{-375, -667}, {375, 667}};
const std::vector<Rect> Hud{{{-351, 60}, {-255, 643}}, {{-351, -643}, {-255, -547}}, {{-220, 300}, {220, 410}}};
constexpr Vec2 Arrow(88);

// What the arrow covers once it is turned.
Rect Footprint(const GoalPointerPlace& place) {
    const float turn = glm::radians(place.Degrees);
    const Vec2 half = Arrow * 0.5f;
    const Vec2 reach(half.x * std::abs(std::cos(turn)) + half.y * std::abs(std::sin(turn)),
                     half.x * std::abs(std::sin(turn)) + half.y * std::abs(std::cos(turn)));
    return {place.Position - reach, place.Position + reach};
}

Vec2 Pointing(float degrees) {
    const float turn = glm::radians(degrees + 90);
    return {std::cos(turn), std::sin(turn)};
}

TEST(GoalPointer, AppearsOnlyForAGoalOffTheScreenOrUnderTheHud) {
    struct Case {
        const char* Name;
        Vec2 Goal;
        bool IsPointedAt;
    };
    for (const Case& each :
         {Case{"in the free middle", {0, 0}, false}, Case{"near the edge, but well inside", {320, -200}, false},
          Case{"just off the screen", {390, 0}, true}, Case{"on the edge's last pixels", {370, 100}, true},
          Case{"far off, beyond the corner", {-2000, 1500}, true},
          Case{"under a button of the column", {-300, 500}, true}, Case{"under the lone button", {-300, -600}, true},
          Case{"under the guidance line", {0, 350}, true}}) {
        const std::optional<GoalPointerPlace> place = PlaceGoalPointer(each.Goal, Screen, Hud, Arrow);
        ASSERT_EQ(place.has_value(), each.IsPointedAt) << each.Name;
        if (!place) continue;
        const Rect footprint = Footprint(*place);
        EXPECT_EQ(footprint.Intersection(Screen), footprint) << each.Name << ": on the screen";
        for (const Rect& part : Hud) EXPECT_TRUE(footprint.Intersection(part).IsEmpty()) << each.Name << ": clear";
        EXPECT_NEAR(glm::dot(Pointing(place->Degrees), glm::normalize(each.Goal - place->Position)), 1, 1e-4)
            << each.Name << ": points at the goal";
    }
}

TEST(GoalPointer, StandsAtTheEdgeOnTheWayToTheGoal) {
    EXPECT_EQ(PlaceGoalPointer({900, 0}, Screen, Hud, Arrow)->Position, Vec2(307, 0));
    EXPECT_EQ(PlaceGoalPointer({0, -1500}, Screen, Hud, Arrow)->Position, Vec2(0, -599));
    // The edge on the left is taken by the column there; the arrow waits beside it.
    const Vec2 besideColumn = PlaceGoalPointer({-900, 200}, Screen, Hud, Arrow)->Position;
    EXPECT_GT(besideColumn.x, -255 + Arrow.x / 2);
    EXPECT_LT(besideColumn.x, -255 + Arrow.x);
}

// A goal in view whose sign gave way gets an arrow beside it, never over the player, even where he stands between the
// goal and the middle.
TEST(GoalPointer, KeepsOffThePlayer) {
    const Rect player{{-50, -10}, {50, 160}};
    for (const Vec2& goal : {Vec2(120, 150), Vec2(0, 250), Vec2(-200, -100), Vec2(0, 0)}) {
        const std::optional<GoalPointerPlace> place = PlaceGoalPointer(goal, Screen, Hud, Arrow, true, player);
        ASSERT_TRUE(place) << goal.x << ", " << goal.y;
        EXPECT_TRUE(Footprint(*place).Intersection(player).IsEmpty()) << goal.x << ", " << goal.y;
        EXPECT_FALSE(Footprint(*place).Contains(goal)) << goal.x << ", " << goal.y;
        EXPECT_NEAR(glm::dot(Pointing(place->Degrees), glm::normalize(goal - place->Position)), 1, 1e-4);
    }
}

}  // namespace
}  // namespace game
