#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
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

TEST_F(Floor, CapsuleSlidesAlongAThinWallAtAnySpeedAndOverTheGround) {
    Spawn("{position: [0, -0.5, 0], components: {BoxCollider: {Size: [500, 1, 500]}}}");
    Spawn("{position: [0, 1, 2], components: {BoxCollider: {Size: [200, 2, 0.02]}}}");
    m_Controller.Move({30, 0, 30});
    EXPECT_NEAR(m_Walker.Position().x, 30, 0.01);
    EXPECT_NEAR(m_Walker.Position().z, 1.49, 0.01);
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

}  // namespace
}  // namespace engine
