/*
 * Plays a game at a fixed frame rate and checks whether ResolutionComponent lowers the screen size
 * and slows the fixed step. Each case gives the settings and the state expected after the check.
 * The test looks once before the check is due and once after it.
 */
#include "tarnikhost/resolution/ResolutionComponent.h"

#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "support/HostTest.h"
#include "support/Log.h"

namespace tarnikhost {
namespace {

using namespace std::chrono_literals;

struct ResolutionCase {
    // Text and not a bool, because it is pasted into the scene description.
    const char* IsArmed;
    int Rate;
    int Width;
    Vec2 SizeAfter;
    float FixedDeltaAfter;
};

struct ResolutionTest : support::HostTest, testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionTest, OnlyAnArmedCheckOfASlowGameReducesAndOnlyOnce) {
    const ResolutionCase& given = GetParam();
    Screen& screen = SystemOf<Screen>();
    screen.SetNativeSize(given.Width, 2340);
    m_FrameSeconds = 1.f / static_cast<float>(given.Rate);
    const SceneObject& watch =
        Spawn(Format("components: {{ResolutionComponent: {{isStartCheck: {0}}}}}", given.IsArmed));

    // The rate is already measured, but nothing may be reduced yet. The check falls within the
    // next three seconds.
    Play(9.5s);
    EXPECT_NEAR(watch.GetComponent<ResolutionComponent>()->FPS(), given.Rate, 0.01);
    EXPECT_EQ(Time::FixedDelta, Time::DefaultFixedDelta);
    Play(3s);
    EXPECT_EQ(screen.Size(), given.SizeAfter);
    EXPECT_EQ(Time::FixedDelta, given.FixedDeltaAfter);
    // The height keeps the proportions: 2340 * 720 / 1080 = 1560. It therefore tells whether a
    // case reduced the size, which must be logged once and not repeated.
    EXPECT_EQ(support::TimesLogged("reduce ResolutionRatio width:720 height:1560"), given.SizeAfter.y == 1560 ? 1 : 0);
}

// At width 720 the size stays but the fixed step still doubles. 23 frames a second is not slow
// enough to change anything.
INSTANTIATE_TEST_SUITE_P(, ResolutionTest,
                         testing::Values(ResolutionCase{"true", 20, 1080, {720, 1560}, 0.04f},
                                         ResolutionCase{"true", 20, 720, {720, 2340}, 0.04f},
                                         ResolutionCase{"true", 23, 1080, {1080, 2340}, 0.02f},
                                         ResolutionCase{"false", 20, 1080, {1080, 2340}, 0.02f}));

}  // namespace
}  // namespace tarnikhost
