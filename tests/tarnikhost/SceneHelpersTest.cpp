/*
 * Exercises the scene helpers: curves, random draws, geometry, routines, flying coins and the
 * camera assistant. The plain sums need no engine, while the SceneHelpers tests play time in one
 * and check where things end up. Coins and camera moves are spread over time, so how long is
 * played between steps is part of each such check.
 */
#include <set>

#include "support/HostTest.h"
#include "support/Log.h"
#include "tarnikhost/camera/CameraAssistComponent.h"
#include "tarnikhost/curves/BuiltInCurve.h"
#include "tarnikhost/effects/CoinComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/util/ComTool.h"
#include "tarnikhost/util/PanelInfo.h"
#include "tarnikhost/util/RoutineRunner.h"

namespace tarnikhost {
namespace {

using namespace std::chrono_literals;
using SceneHelpers = support::HostTest;

TEST(Curves, AreSingletonsOfKnownKinds) {
    EXPECT_EQ(&BuiltInCurve::GetCurve(EaseCurve(23)), &InBackCurve::Instance());
    for (const int kind : {-1, 31}) EXPECT_THROW(BuiltInCurve::GetCurve(EaseCurve(kind)), std::invalid_argument);
}

TEST(Sums, DrawsAvoidWhatIsExcluded) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // 1 to 5 without 4 and 2 leaves 1, 3 and 5, both ends included. In 200 even draws, missing
        // one of the three is practically impossible.
        drawn.insert(ComTool::GetRandomValue(1, 5, std::array{4, 2}));
        // The floats are read as pairs: 2 to 4 is cut out, and the unpaired 9 excludes nothing.
        const float value = ComTool::GetRandomValue(0.f, 10.f, std::array{2.f, 4.f, 9.f});
        EXPECT_TRUE(value <= 2 || (value > 4 && value <= 10)) << value;
    }
    EXPECT_THAT(drawn, testing::ElementsAre(1, 3, 5));
}

TEST(Sums, SlotsSectionsAndCrossings) {
    // Slots count from 0. A layer of 2 by 3 holds 6, so slot 7 is one layer up with 1 left over: x
    // 1, y 1, z 0.
    EXPECT_EQ(ComTool::GetNodeInBox(7, 2, 3, 1, 1, 1), Vec3(1, 1, 0));
    // Values outside the limits take the nearest section, so -3 gives 'a' and 25 gives 'b'. A
    // value on a limit, here 10, belongs to the section above it.
    for (const auto& [value, expected] : {std::pair{-3.f, 'a'}, {5, 'a'}, {10, 'b'}, {25, 'b'}}) {
        EXPECT_EQ(ComTool::GetSectionValue<char>(std::array{0.f, 10.f, 20.f}, {'a', 'b'}, value), expected);
    }
    bool crosses = false;
    EXPECT_EQ(ComTool::GetIntersection({{0, 0, 0}, Axis::Right}, {{3, 0, -2}, Axis::Forward}, crosses), Vec3(3, 0, 0));
    EXPECT_TRUE(crosses);
    // One line runs a unit above the other, so they are not parallel and still never meet.
    ComTool::GetIntersection({{0, 0, 0}, Axis::Right}, {{0, 1, 0}, Axis::Forward}, crosses);
    EXPECT_FALSE(crosses);
}

TEST_F(SceneHelpers, AnyAxisCanBeTurnedToATargetAndMissingThingsAreLogged) {
    for (const Vec3& axis : {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
        // From (1, 1, 1) to (4, 1, 5) is (3, 0, 4), of length 5, hence the direction (0.6, 0,
        // 0.8).
        const Quat turn = SceneNodeExtension::GetLookTarget(Vec3(1), {4, 1, 5}, axis);
        EXPECT_TRUE(Coincide(turn * axis, {0.6f, 0, 0.8f}));
    }
    const support::ExpectedErrors errors{"path:Lid is not find Transform", "randomList Count is zero"};
    // The additional parentheses keep the comma inside the braces from splitting the macro's
    // argument.
    EXPECT_FALSE((PanelInfo<Camera>{{&Spawn("name: Box"), "Lid"}}.Value()));
    EXPECT_EQ(SceneNodeExtension::RandomList(std::vector<int>()), 0);
}

Routine CountFrames(int* count) {
    // The count rises after a wait has ended, so a routine that was started but never resumed
    // leaves it at 0.
    for (;; ++*count) co_await NextFrame{};
}

TEST_F(SceneHelpers, RoutineRunnerComesBackAfterItsScene) {
    int before = 0, after = 0;
    RoutineRunner::Start(CountFrames(&before));
    // Has to end the first routine as well, or it would go on counting during the three frames
    // below.
    Restart();
    RoutineRunner::Start(CountFrames(&after));
    Frames(3);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 3);
}

TEST_F(SceneHelpers, CoinCallsBackAtItsCounterUnlessItIsHiddenOnTheWay) {
    Define("coin", "rect: {size: [50, 50]}");
    auto& entities = Host<EntityComponent>();
    entities.AddEntityGroup<CoinComponent>();
    // Holds where the icon was at each callback, so one list shows both how many coins arrived and
    // where.
    std::vector<Vec2> arrivals;
    const auto fly = [&] {
        auto* flight = CoinFlyInfo::Create({10, 10, 0}, {300, 600, 0}, 1, [&](SceneObject& icon) {
            arrivals.push_back(icon.GetComponent<RectTransform>()->AnchoredPosition());
        });
        return entities.ShowEntity<CoinComponent>("coin", m_Engine.Content().Prototype("coin"), flight);
    };
    const Ref<CoinComponent> coin = fly();
    Play(900ms);
    EXPECT_TRUE(arrivals.empty());
    // Starts 0.9 s into the first one-second flight. After 0.2 s more the first coin has arrived
    // and is no longer available, while the second is still on its way. Hiding the group then must
    // drop the second callback.
    fly();
    Play(200ms);
    EXPECT_FALSE(coin->Available());
    entities.HideGroupEntity<CoinComponent>();
    Play(2s);
    EXPECT_THAT(arrivals, testing::ElementsAre(Vec2(300, 600)));
}

// Too narrow for the view, and 100 long.
struct Alley : Object, IBeShowCameraTarget {
    // The return type is qualified because the method of the same name hides it. Before "::"
    // lookup passes over functions, so the body needs no qualification.
    tarnikhost::AxisType AxisType() const override { return AxisType::XZ; }
    tarnikhost::Plane Plane() const override { return {}; }
    float Distance() const override { return 20; }
    float MinDistance() const override { return 10; }
    float ChangeSceneSpeed() const override { return 4; }
    float MoveSpeed() const override { return 1000; }
    Vec2 Offset() const override { return {0.5f, 0}; }
    Vec3 InitPos() const override { return {0, 0, 7}; }
    float OrthographicSize() const override { return 10; }
    float MaxOrthoSize() const override { return 10; }
    float MinOrthoSize() const override { return 5; }
    // The ground reaches from -1 to 1 in x and from -50 to 50 in z.
    GroundSides GetClampPoint(const Vec3&) const override { return {-1, 1, 50, -50}; }
};

TEST_F(SceneHelpers, CameraAssistPansAndZoomsWithinTheLimits) {
    for (const std::string orthographic : {"true", "false"}) {
        SCOPED_TRACE(orthographic);
        Define("scenes/" + orthographic,
               "children: [{use: templates/framework}, {rotation: [60, 0, 0], components: "
               "{Camera: {IsMain: true, Orthographic: " +
                   orthographic + "}}}]");
        m_Engine.LoadScene(orthographic);
        Frames(2);
        // Finds the ground point seen at a viewport position. This measures both kinds of camera
        // by what they show, without using their settings.
        const auto groundAt = [](Vec2 viewportPoint) {
            const Ray ray = Camera::Main()->ViewportPointToRay(viewportPoint);
            return BaseControlCameraInfo::GetRayPos(ray.Origin, ray.Direction, {});
        };
        // Playing 1.5 s delivers the event and lets the camera's movement settle before the next
        // step.
        const auto touch = [&](ScreenTouchType type, Vec3 at = Vec3(0)) {
            Host<EventComponent>().Fire({}, ShowTouchEventArg::Create(type, at));
            Play(1500ms);
        };
        Alley alley;
        Host<CameraAssistComponent>().SetBeShowCameraTarget(&alley, true);
        // The view is centred on the start position (0, 0, 7) shifted by the offset 0.5 in x.
        EXPECT_LT(glm::distance(groundAt(Vec2(0.5f)), Vec3(0.5f, 0, 7)), 0.01);

        touch(ScreenTouchType::TouchStartWithOutUI);
        // The drag asks for more than the ground allows. In z the view stops with its lower edge
        // at -50, and in x it stays at 0.5 because the alley is narrower than the view.
        touch(ScreenTouchType::TouchMovingWithOutUI, {300, 600, 0});
        touch(ScreenTouchType::EnlargeScreen);
        EXPECT_LT(glm::distance(groundAt({0.5f, 0}), Vec3(0.5f, 0, -50)), 0.01);

        // Measured after one enlargement made before zooming was switched on. Had that one zoomed,
        // the final width would not be half of this.
        const float wide = groundAt({1, 0.5f}).x - 0.5f;
        Host<CameraAssistComponent>().SetIsControlOrthoSize(true);
        // Enough steps to reach the limit: the size goes from 10 to 5 or the distance from 20 to
        // 10, which halves the visible width either way.
        for (int i = 0; i < 5; ++i) touch(ScreenTouchType::EnlargeScreen);
        EXPECT_NEAR(groundAt({1, 0.5f}).x - 0.5f, wide / 2, 0.01);
    }
}

}  // namespace
}  // namespace tarnikhost
