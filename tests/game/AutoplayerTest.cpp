#include "engine/physics/BoxCollider.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/Physics.h"
#include "playtest/Autoplayer.h"
#include "support/GameTest.h"
#include "world/WorldEntity.h"

namespace game {
namespace {

class Autoplayer : public support::GameTest {};

// Walking over a pad pays into it: the bot, like a player saving for something else, steps round one on its way, and
// round its corners too when it comes at it slantwise.
TEST_F(Autoplayer, StepsRoundAPadOnTheWayButNotRoundTheOneItGoesTo) {
    constexpr float Radius = 0.5f, Step = 0.1f;
    SceneObject& pad = *WorldEntity::Current()->Node().FindBelow("Table1")->Find("UnlockPad");
    pad.SetActive(true);
    const BoxCollider& box = *pad.GetComponent<BoxCollider>();
    const Footprint shape = box.WorldFootprint();
    const auto keepsClear = [&](const Vec3& from, const Vec3& to) {
        for (float along = 0; along <= 1; along += Step) {
            if (SystemOf<Physics>().TouchDistance(box, shape, OnFloor(from + (to - from) * along)) < Radius)
                return false;
        }
        return true;
    };
    const Vec3 middle = pad.Position();
    for (const Vec3& way : {Vec3(0, 0, 3), Vec3(3, 0, 3)}) {
        const Vec3 before = middle - way, after = middle + way;
        const std::optional<Vec3> round = playtest::RoundAPad(before, after, nullptr, Radius);
        ASSERT_TRUE(round) << way.x;
        EXPECT_TRUE(keepsClear(before, *round) && keepsClear(*round, after)) << round->x << ", " << round->z;
        EXPECT_FALSE(playtest::RoundAPad(before, after, &pad, Radius)) << "the pad that it goes to pay";
    }
    const Vec3 before = middle + Vec3(0, 0, -3), after = middle + Vec3(0, 0, 3), aside(3, 0, 0);
    EXPECT_FALSE(playtest::RoundAPad(before + aside, after + aside, nullptr, Radius)) << "a way that passes beside it";
}

}  // namespace
}  // namespace game
