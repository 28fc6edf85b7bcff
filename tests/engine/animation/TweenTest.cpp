/*
 * Checks easing curves, tweens and splines against values worked out by hand. The tween tests step
 * a box through frames of an eighth of a second, so a one-second tween takes eight, and count
 * callbacks in a shared counter to tell a tween that completed from one that was killed.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Spline.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Easing, CurvesSpanTheUnitAndKeepTheirShapes) {
    for (int i = 0; i < EaseCount; ++i) {
        EXPECT_NEAR(Eased(Ease(i), 0), 0, 1e-6) << NameOf(Ease(i));
        EXPECT_NEAR(Eased(Ease(i), 1), 1, 1e-6) << NameOf(Ease(i));
    }
    using enum Ease;
    // The curves agree at both ends, and the InOut ones meet again halfway, so a quarter of the
    // way is where their shapes differ. OutQuad, for one, gives 1 - 0.75 * 0.75 = 0.4375.
    const std::pair<Ease, float> atAQuarter[] = {
        {InOutSine, 0.146447f}, {OutQuad, 0.4375f},     {InOutCubic, 0.0625f},     {InOutQuint, 0.015625f},
        {OutExpo, 0.823223f},   {InOutCirc, 0.066987f}, {InOutBack, -0.099682f},   {OutBack, 0.81741f},
        {InBounce, 0.027344f},  {OutBounce, 0.472656f}, {InOutBounce, 0.1171875f}, {OutElastic, 0.911612f}};
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-5) << NameOf(ease);
}

class Tweens : public support::EngineTest {
protected:
    Tweens() { m_FrameSeconds = 0.125f; }
    Tween::Callback Count() {
        return [this] { ++m_Calls; };
    }

    SceneObject& m_Box = SceneObject::Create("Box");
    int m_Calls = 0;
};

TEST_F(Tweens, JumpStartsFromWhereItIsAfterTheDelayAndLandsExactly) {
    Tween::LocalJump(m_Box, {0.3f, 0, 0}, 3, 1).Delayed(0.5f).OnComplete(Count());
    Frames(3);
    // Still inside the delay of four frames. The jump must start from here: halfway it is at x =
    // 0.2, between 0.1 and 0.3, where a start taken at creation would give 0.15.
    m_Box.SetLocalPosition({0.1f, 0, 0});
    Frames(5);
    EXPECT_TRUE(Coincide(m_Box.LocalPosition(), {0.2f, 3, 0}));
    Frames(4);
    EXPECT_EQ(m_Box.LocalPosition(), Vec3(0.3f, 0, 0));
    EXPECT_EQ(m_Calls, 1);
    EXPECT_FALSE(Tween::IsRunningOn(m_Box));
}

TEST_F(Tweens, RotationTakesTheShortWayAndPathsKeepTheirSpeed) {
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    Tween::Rotate(m_Box, {0, 340, 0}, 1).With(Ease::Linear);
    Tween::LocalPath(m_Box, points, 1).With(Ease::Linear);
    Frames(4);
    // The short way from 0 to 340 goes back 20 degrees, so halfway is -10, or 350; the long way
    // would give 170.
    EXPECT_NEAR(m_Box.EulerAngles().y, 350, 0.01);
    // The path is 1 + 3 = 4 long, so half the time covers 2: the whole first leg and 1 of the
    // second. Equal time for each leg would leave the box at the corner.
    EXPECT_TRUE(Coincide(m_Box.LocalPosition(), {1, 1, 0}));
}

TEST_F(Tweens, YoyoReturnsAndRunsUntilKilled) {
    Tween::Scale(m_Box, 2, 0.5f).Yoyo().OnComplete(Count());
    // Each way takes four frames, so twelve end on the third leg, at full size, and four more
    // bring it back to 1.
    Frames(12);
    EXPECT_EQ(m_Box.LocalScale(), Vec3(2));
    Frames(4);
    // An endless tween has no end to jump to: it stops where it is and its completion callback
    // stays silent. Were it still running, the next two frames would move the scale off 1.
    Tween::CompleteAll(m_Box);
    Frames(2);
    EXPECT_EQ(m_Box.LocalScale(), Vec3(1));
    EXPECT_EQ(m_Calls, 0);
}

TEST_F(Tweens, EndWithTheirOwnerEvenIfItIsUsedAgain) {
    Object owner;
    const Tween move = Tween::Move(m_Box, {1, 0, 0}, 1).OwnedBy(owner).OnComplete(Count());
    Tween::After(owner, 0.2f, Count());
    owner.Expire();
    // Renewing the owner must not revive the tweens that ended when it expired.
    owner.Renew();
    Play(2s);
    Tween::After(m_Box, 0.1f, Count());
    // This handle's tween is already over, so killing it must leave the newer one alone; that one
    // makes the single call counted.
    move.Kill();
    Play(1s);
    EXPECT_EQ(m_Calls, 1);
    EXPECT_EQ(m_Box.Position(), Vec3(0));
}

TEST_F(Tweens, CompletingAnOwnerSparesWhatItsCallbacksStart) {
    Object owner;
    Tween::LocalMoveX(m_Box, 700, 1).OwnedBy(owner).OnComplete([&] { Tween::After(owner, 1, Count()); });
    // Moves the box to its end at once and runs the callback, which starts another tween on the
    // same owner. That one must survive this sweep, or it would be completed before its second has
    // passed.
    Tween::CompleteAll(owner);
    EXPECT_EQ(m_Box.LocalPosition().x, 700);
    EXPECT_TRUE(Tween::IsRunningOn(owner));
    Tween::KillAll(owner);
    Play(2s);
    EXPECT_EQ(m_Calls, 0);
}

TEST_F(Tweens, OnlyUnscaledOnesRunInAPauseAndAFaultEndsOnlyItsOwn) {
    // Held in a named variable so that it lasts until the test ends, through the frames in which
    // the setter throws.
    const support::ExpectedErrors errors{"burnt"};
    int shown = 0;
    Time::SetScale(0);
    Tween::Float(m_Box, 0, 1, 1, [](float) { throw Error("burnt"); });
    Tween::Int(m_Box, 0, 2, 1, [&](int value) { shown = value; }).Unscaled();
    Tween::After(m_Box, 0.1f, Count());
    Frames(8);
    // Eight frames make the full second in unscaled time, while the scaled 0.1 second wait never
    // elapses.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(m_Calls, 0);
}

TEST_F(Tweens, SplineIsMeasuredInTheWorldAndClamps) {
    Spline& lane = m_Box.AddComponent<Spline>();
    lane.SetPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 10}});
    EXPECT_NEAR(lane.Length(), 10, 1e-4);
    // Doubling the box makes the lane 20 long in the world, yet a distance of 7 still means 7
    // world units. Distances outside the lane stop at its ends.
    m_Box.SetLocalScale(Vec3(2));
    EXPECT_NEAR(lane.PointAt(7).z, 7, 1e-4);
    EXPECT_EQ(lane.PointAt(-5), Vec3(0));
    EXPECT_EQ(lane.PointAt(99), Vec3(0, 0, 20));
    EXPECT_TRUE(Coincide(lane.TangentAt(99), Axis::Forward));
}

}  // namespace
}  // namespace engine
