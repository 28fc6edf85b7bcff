/*
 * Checks a camera's conversions between world, screen and viewport, the choice of the main camera,
 * and the rig that moves it. Expected points are worked out independently, from the projection
 * matrix or the rig's own vectors, and compared within a small tolerance.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/FollowRig.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Cameras = support::EngineTest;

TEST_F(Cameras, ScreenPointsAgreeWithTheProjectionAndLeadBack) {
    Camera& camera = Spawn("{position: [3, 9, 8], rotation: [50, 215, 0], scale: 2}").AddComponent<Camera>();
    const Vec3 point(1, 0.5f, 2);
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        const Vec4 clip = camera.ViewProjectionMatrix() * Vec4(point, 1);
        // Clip coordinates run from -1 to 1, so adding 1 and multiplying by half the screen, 375
        // by 667, gives pixels: a clip position of 0 lands at (375, 667).
        EXPECT_LT(glm::distance(Vec2(screen), (Vec2(clip) / clip.w + 1.f) * Vec2(375, 667)), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-4f);
        const Ray ray = camera.ScreenPointToRay(screen);
        // The cross product vanishes when the point lies on the ray's line.
        EXPECT_LT(glm::length(glm::cross(point - ray.Origin, ray.Direction)), 1e-3f);
    }
}

TEST_F(Cameras, ThereIsNoMainCameraWhileItsObjectIsInactive) {
    const Ref<Camera> front = Spawn("components: {Camera: {Depth: 1, Layers: [UI]}}").GetComponent<Camera>();
    const Ref<Camera> main = Spawn("components: {Camera: {IsMain: true, HiddenLayers: [UI]}}").GetComponent<Camera>();
    EXPECT_EQ(Camera::Main().Get(), main.Get());
    EXPECT_THAT(Camera::All(), testing::ElementsAre(main.Get(), front.Get()));
    // One camera names the UI layer as shown and the other as hidden, so their masks are exact
    // complements.
    EXPECT_EQ(main->CullingMask, ~front->CullingMask);

    main->Node().SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Cameras, RigKeepsItsTargetInTheMiddle) {
    const Ref<Camera> camera = Spawn("components: {Camera: {IsMain: true, Orthographic: true}}").GetComponent<Camera>();
    FollowRig& rig = Spawn("rotation: [50, 215, 0]").AddComponent<FollowRig>();
    rig.Target = &Spawn("position: [4, 0, -7]");
    rig.OrthographicSize = 3;
    Frames();

    // The orthographic size is half the height of the view, so a point 3 units above the target
    // meets the top edge, at viewport y 1, while the target itself sits at 0.5.
    const Vec3 aboveTarget = rig.Target->Position() + rig.Node().Up() * 3.f;
    EXPECT_LT(glm::distance(camera->WorldToViewportPoint(aboveTarget), Vec3(0.5f, 1, rig.Distance)), 1e-3f);
}

}  // namespace
}  // namespace engine
