#include "game/common/camera/GoalPointer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A portrait screen with its middle at the origin, a column of buttons at the top left, one button at the bottom left
// and the guidance line at the top.
const Rect Screen{{-375, -667}, {375, 667}};
const std::vector<Rect> Hud{{{-351, 60}, {-255, 643}}, {{-351, -643}, {-255, -547}}, {{-220, 300}, {220, 410}}};
constexpr Vec2 Arrow(88);

// What must be seen of a goal: its pad, with the price on it.
Rect Pad(Vec2 goal) {
    return Rect::Around(goal, Vec2(100));
}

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
         {Case{"in the free middle", {0, 0}, false}, Case{"near the edge, but well inside", {280, -200}, false},
          Case{"just off the screen", {390, 0}, true}, Case{"on the edge's last pixels", {370, 100}, true},
          Case{"far off, beyond the corner", {-2000, 1500}, true},
          Case{"under a button of the column", {-300, 500}, true}, Case{"under the lone button", {-300, -600}, true},
          Case{"under the guidance line", {0, 350}, true},
          Case{"with its price reaching under the guidance line", {0, 270}, true},
          Case{"with its price reaching under a button", {-215, 500}, true},
          Case{"with its price just clear of the guidance line", {0, 220}, false}}) {
        const std::optional<GoalPointerPlace> place = PlaceGoalPointer(each.Goal, Pad(each.Goal), Screen, Hud, Arrow);
        ASSERT_EQ(place.has_value(), each.IsPointedAt) << each.Name;
        if (!place) continue;
        const Rect footprint = Footprint(*place);
        EXPECT_EQ(footprint.Intersection(Screen), footprint) << each.Name << ": on the screen";
        for (const Rect& part : Hud) EXPECT_TRUE(footprint.Intersection(part).IsEmpty()) << each.Name << ": clear";
        EXPECT_TRUE(footprint.Intersection(Pad(each.Goal)).IsEmpty()) << each.Name << ": beside the price";
        EXPECT_NEAR(glm::dot(Pointing(place->Degrees), glm::normalize(each.Goal - place->Position)), 1, 1e-4)
            << each.Name << ": points at the goal";
    }
}

TEST(GoalPointer, StandsAtTheEdgeOnTheWayToTheGoal) {
    EXPECT_EQ(PlaceGoalPointer({900, 0}, Pad({900, 0}), Screen, Hud, Arrow)->Position, Vec2(307, 0));
    EXPECT_EQ(PlaceGoalPointer({0, -1500}, Pad({0, -1500}), Screen, Hud, Arrow)->Position, Vec2(0, -599));
    // The edge on the left is taken by the column there: the arrow stands at the free edge just below it, not further
    // in, where it would seem to point at what it stood on.
    const std::optional<GoalPointerPlace> belowColumn =
        PlaceGoalPointer({-900, 200}, Pad({-900, 200}), Screen, Hud, Arrow);
    ASSERT_TRUE(belowColumn);
    EXPECT_EQ(belowColumn->Position.x, -307);
    EXPECT_LT(Footprint(*belowColumn).Max.y, 60);
    EXPECT_GT(belowColumn->Position.y, 60 - 2 * Arrow.y);
    // Off beyond the lone button's corner, with a bubble in the way along the edge above it: at the edge, past both.
    const Vec2 beyondTheCorner(-700, -1100);
    const std::vector<Rect> bubble{Rect::Around({-300, -440}, Vec2(100, 60))};
    const std::optional<GoalPointerPlace> pastThem =
        PlaceGoalPointer(beyondTheCorner, Pad(beyondTheCorner), Screen, Hud, Arrow, Rect::Nothing(), bubble);
    ASSERT_TRUE(pastThem);
    EXPECT_EQ(pastThem->Position.x, -307);
    EXPECT_TRUE(Footprint(*pastThem).Intersection(bubble[0]).IsEmpty());
    EXPECT_NEAR(glm::dot(Pointing(pastThem->Degrees), glm::normalize(beyondTheCorner - pastThem->Position)), 1, 1e-4);
}

// A goal in view whose price lies under a caption gets an arrow beside it, never over the player nor pointing across
// him, even where he stands between the goal and the middle; as does a goal just off the edge.
TEST(GoalPointer, KeepsOffThePlayer) {
    const Rect player{{-50, -10}, {50, 160}};
    for (const Vec2& goal : {Vec2(120, 150), Vec2(0, 250), Vec2(-200, -100), Vec2(0, 0), Vec2(260, 60)}) {
        std::vector<Rect> cover = Hud;
        cover.push_back(Rect::Around(goal + Vec2(0, 40), Vec2(60, 20)));
        const std::optional<GoalPointerPlace> place = PlaceGoalPointer(goal, Pad(goal), Screen, cover, Arrow, player);
        ASSERT_TRUE(place) << goal.x << ", " << goal.y;
        EXPECT_TRUE(Footprint(*place).Intersection(player).IsEmpty()) << goal.x << ", " << goal.y;
        // One who stands on the goal is pointed at anyway.
        for (float along = 0.05f; along < 1 && !player.Contains(goal); along += 0.05f) {
            EXPECT_FALSE(player.Contains(glm::mix(place->Position, goal, along)))
                << goal.x << ", " << goal.y << ": points across the player";
        }
        EXPECT_TRUE(Footprint(*place).Intersection(Pad(goal)).IsEmpty()) << goal.x << ", " << goal.y;
        EXPECT_NEAR(glm::dot(Pointing(place->Degrees), glm::normalize(goal - place->Position)), 1, 1e-4);
    }
    // Beside the player, with the arrow over it reaching under the guidance line: the arrow keeps to the goal's side.
    const Vec2 besideHim(120, 100);
    const Rect withItsSign{{70, 50}, {170, 420}};
    const std::optional<GoalPointerPlace> aside = PlaceGoalPointer(besideHim, withItsSign, Screen, Hud, Arrow, player);
    ASSERT_TRUE(aside);
    for (float along = 0.05f; along < 1; along += 0.05f)
        EXPECT_FALSE(player.Contains(glm::mix(aside->Position, besideHim, along))) << "points across the player";
    const Vec2 offTheEdge(-330, 0);
    const Rect between{{-250, -40}, {40, 60}};
    const std::optional<GoalPointerPlace> place =
        PlaceGoalPointer(offTheEdge, Pad(offTheEdge), Screen, Hud, Arrow, between);
    ASSERT_TRUE(place);
    EXPECT_EQ(Footprint(*place).Intersection(Screen), Footprint(*place));
    EXPECT_TRUE(Footprint(*place).Intersection(between).IsEmpty());
    EXPECT_TRUE(Footprint(*place).Intersection(Pad(offTheEdge)).IsEmpty());
    EXPECT_NEAR(glm::dot(Pointing(place->Degrees), glm::normalize(offTheEdge - place->Position)), 1, 1e-4);
}

// The guidance line faded for a goal beside it is seen through, so it does not hide the goal; yet the arrow never lies
// on its words, where it would seem drawn on the line, though a bubble there would not keep it off. With nowhere else
// near, there is no arrow: the goal lies in sight beside the line.
TEST(GoalPointer, NeverLiesOnTheFadedLinesWords) {
    const std::vector<Rect> buttons{Hud[0], Hud[1]};
    const std::vector<Rect> words{Hud[2]};
    const Vec2 goal(-300, 500);
    const std::optional<GoalPointerPlace> over = PlaceGoalPointer(goal, Pad(goal), Screen, buttons, Arrow);
    ASSERT_TRUE(over);
    ASSERT_FALSE(Footprint(*over).Intersection(words[0]).IsEmpty()) << "the nearest place lies on the words";
    const std::optional<GoalPointerPlace> place =
        PlaceGoalPointer(goal, Pad(goal), Screen, buttons, Arrow, Rect::Nothing(), {}, Rect::Nothing(), {}, words);
    if (place) {
        EXPECT_TRUE(Footprint(*place).Intersection(words[0]).IsEmpty());
        EXPECT_NEAR(glm::dot(Pointing(place->Degrees), glm::normalize(goal - place->Position)), 1, 1e-4);
    }
    EXPECT_FALSE(PlaceGoalPointer(goal, Pad(goal), Screen, buttons, Arrow, Rect::Nothing(), {}, Rect::Nothing(), {},
                                  std::vector<Rect>{Screen}))
        << "nowhere else";
}

// A bubble in the world gives way to an arrow over it, so the arrow keeps off it where there is room; where there is
// none, the arrow still shows.
TEST(GoalPointer, KeepsOffBubblesWhereItCan) {
    const Vec2 goal(900, 0);
    const Vec2 atTheEdge = PlaceGoalPointer(goal, Pad(goal), Screen, Hud, Arrow)->Position;
    const std::vector<Rect> bubble{Rect::Around(atTheEdge, Vec2(120, 60))};
    const std::optional<GoalPointerPlace> place =
        PlaceGoalPointer(goal, Pad(goal), Screen, Hud, Arrow, Rect::Nothing(), bubble);
    ASSERT_TRUE(place);
    EXPECT_TRUE(Footprint(*place).Intersection(bubble[0]).IsEmpty());
    const std::vector<Rect> everywhere{Screen};
    EXPECT_TRUE(PlaceGoalPointer(goal, Pad(goal), Screen, Hud, Arrow, Rect::Nothing(), everywhere));
}

// Laid on the bin below a goal under the guidance line, the arrow would seem to point at the bin: it keeps off the
// furniture in view before all else where there is room, still pointing at the goal, and shows where there is none.
TEST(GoalPointer, KeepsOffFurnitureWhereItCan) {
    const Vec2 goal(0, 350);
    const Vec2 belowTheLine = PlaceGoalPointer(goal, Pad(goal), Screen, Hud, Arrow)->Position;
    const std::vector<Rect> bin{Rect::Around(belowTheLine, Vec2(90, 130))};
    const std::optional<GoalPointerPlace> place =
        PlaceGoalPointer(goal, Pad(goal), Screen, Hud, Arrow, Rect::Nothing(), {}, Rect::Nothing(), bin);
    ASSERT_TRUE(place);
    EXPECT_TRUE(Footprint(*place).Intersection(bin[0]).IsEmpty());
    for (const Rect& part : Hud) EXPECT_TRUE(Footprint(*place).Intersection(part).IsEmpty());
    EXPECT_NEAR(glm::dot(Pointing(place->Degrees), glm::normalize(goal - place->Position)), 1, 1e-4);
    const std::vector<Rect> everywhere{Screen};
    EXPECT_TRUE(
        PlaceGoalPointer(goal, Pad(goal), Screen, Hud, Arrow, Rect::Nothing(), {}, Rect::Nothing(), everywhere));
}

// A goal on the screen whose sign is not drawn, here cut by the right edge, is pointed at from where the sign would
// hang, down at it, not from the floor beside it, where the arrow would seem to point at what stands there. Where the
// HUD takes that place, the arrow stands beside the goal as before.
TEST(GoalPointer, StandsInForTheSignOverAGoalInView) {
    const Vec2 goal(340, -300);
    const Rect withItsColumn{{290, -350}, {390, -80}};
    const Rect sign{{300, -260}, {380, -80}};
    struct Case {
        const char* Name;
        std::vector<Rect> Cover;
        bool IsOverTheGoal;
    };
    for (const Case& each : {Case{"with room over it", Hud, true},
                             Case{"with a button over it", {Rect{{240, -250}, {375, -60}}}, false}}) {
        const std::optional<GoalPointerPlace> place =
            PlaceGoalPointer(goal, withItsColumn, Screen, each.Cover, Arrow, Rect::Nothing(), {}, sign);
        ASSERT_TRUE(place) << each.Name;
        const Rect footprint = Footprint(*place);
        EXPECT_EQ(footprint.Intersection(Screen), footprint) << each.Name << ": on the screen";
        for (const Rect& part : each.Cover) EXPECT_TRUE(footprint.Intersection(part).IsEmpty()) << each.Name;
        EXPECT_NEAR(glm::dot(Pointing(place->Degrees), glm::normalize(goal - place->Position)), 1, 1e-4) << each.Name;
        const bool isOver = footprint.Min.y >= sign.Min.y && std::abs(place->Position.x - goal.x) < Arrow.x;
        EXPECT_EQ(isOver, each.IsOverTheGoal) << each.Name << ": over the goal";
        if (each.IsOverTheGoal) {
            EXPECT_LT(Pointing(place->Degrees).y, -0.9f) << each.Name << ": pointing down";
        }
    }
}

// Just off the left, level with the foot of the left column of buttons, with the second oven and the tables in view
// along the edge below it, as in a frame of play: the arrow stood beside the map button, pointing straight into it,
// and players took it for a call to press the map. It keeps off the button's way, even if it must stand by the oven.
TEST(GoalPointer, PointsPastTheButtonsRatherThanIntoThem) {
    // The column's buttons with their icons and captions, and what stands in view at the left.
    const std::vector<Rect> column{
        {{-355, 555}, {-263, 647}},   {{-299, 611}, {-261, 649}},  {{-351, 397}, {-255, 497}},
        {{-340, 418}, {-266, 492}},   {{-346, 394}, {-260, 416}},  {{-351, 273}, {-255, 373}},
        {{-340, 294}, {-266, 368}},   {{-330, 270}, {-276, 292}},  {{-351, 149}, {-255, 249}},
        {{-340, 170}, {-266, 244}},   {{-340, 146}, {-266, 168}},  {{-351, 25}, {-255, 125}},
        {{-340, 46}, {-266, 120}},    {{-326, 22}, {-280, 44}},    {{-351, -531}, {-255, -431}},
        {{-340, -510}, {-266, -436}}, {{-345, -534}, {-261, -512}}};
    const std::vector<Rect> scenery{
        {{-354, 500}, {-89, 782}},  {{-434, 457}, {-308, 665}},   {{-514, 414}, {-388, 622}},
        {{-703, 329}, {-483, 579}}, {{-764, 290}, {-665, 411}},   {{-276, 120}, {74, 397}},
        {{-258, -398}, {57, -132}}, {{-316, -429}, {-176, -260}}, {{-248, -380}, {-43, -119}}};
    const Vec2 goal(-490, 41);
    const std::optional<GoalPointerPlace> place =
        PlaceGoalPointer(goal, Rect{{-614, -54}, {-366, 255}}, Screen, column, Arrow, Rect{{-62, -182}, {61, 28}}, {},
                         Rect{{-527, 69}, {-454, 161}}, scenery);
    ASSERT_TRUE(place);
    const Vec2 way = glm::normalize(goal - place->Position);
    for (float ahead = 10; ahead <= 180; ahead += 10) {
        for (const Rect& part : column) EXPECT_FALSE(part.Contains(place->Position + way * ahead)) << ahead << " ahead";
    }
    EXPECT_NEAR(glm::dot(Pointing(place->Degrees), way), 1, 1e-4) << "points at the goal";
}

}  // namespace
}  // namespace game
