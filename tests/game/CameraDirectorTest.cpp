/*
 * Checks the queue of camera requests: the rig visits each sight in turn, calls back on arrival
 * and then returns to its usual view. The fixture runs at 15 frames per second and lets the
 * guide's own requests pass before a test adds any.
 */
#include "engine/scene/FollowRig.h"
#include "engine/scene/Scene.h"
#include "game/common/camera/DataControlCamera.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class CameraDirector : public support::GameTest {
protected:
    CameraDirector() { m_Settings.FramesPerSecond = 15; }

    void SetUp() override {
        GameTest::SetUp();
        // The guide has sights of its own to show first.
        Play(8s);
    }

    static SceneObject& Sight(const Vec3& position) {
        SceneObject& sight = SceneObject::Create("Sight");
        sight.SetPosition(position);
        return sight;
    }
    static FollowRig& Rig() { return *Engine::Current().Scene().FindComponent<FollowRig>(); }
};

TEST_F(CameraDirector, ServesRequestsInOrderAndComesBack) {
    std::vector<float> arrivals;
    // Reads the target at the moment of arrival, so its x tells which sight was reached.
    const auto note = [&] { arrivals.push_back(Rig().Target->Position().x); };
    SceneObject& doomed = Sight({90, 0, 0});
    Lauch::Cinema->AddObserveData(ObserveTimeData::Create(Sight({20, 0, 0}), 1, 5, {27, 203, 0}, note));
    Lauch::Cinema->AddObserveData(ObserveTimeData::Create(doomed, 60, 0, Vec3(0), note));
    Lauch::Cinema->AddObserveData(ObserveTimeData::Create(Sight({-20, 0, 0}), 1, 0, Vec3(0), note));
    // Destroyed while still queued, this sight must be skipped: its callback stays silent and its
    // 60 seconds would not fit into the 5 allowed below.
    doomed.Destroy();

    Play(1.2s);
    EXPECT_FALSE(Lauch::Cinema->CanMove());
    EXPECT_EQ(Rig().OrthographicSize, 5);
    EXPECT_TRUE(PlayUntil([] { return Lauch::Cinema->CanMove(); }, 5s));
    EXPECT_THAT(arrivals, testing::ElementsAre(20, -20));
    EXPECT_EQ(Rig().Node().EulerAngles(), Vec3(50, 215, 0));
}

TEST_F(CameraDirector, CatchesUpWithAWalkerInLongFrames) {
    SceneObject& walker = Sight({5, 0, 0});
    bool arrived = false;
    Lauch::Cinema->AddObserveData(ObserveTimeData::Create(walker, 1, 0, Vec3(0), [&] { arrived = true; }));
    for (int frame = 0; frame < 30; ++frame) {
        // At 15 frames per second this is 3 units a second, so the rig has to arrive at a target
        // that keeps moving away.
        walker.SetPosition(walker.Position() + Vec3(0.2f, 0, 0));
        Frames();
    }
    EXPECT_TRUE(arrived);
}

}  // namespace
}  // namespace game
