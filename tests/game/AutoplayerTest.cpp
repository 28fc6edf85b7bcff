#include "engine/physics/BoxCollider.h"
#include "engine/physics/Footprint.h"
#include "playtest/Autoplayer.h"
#include "support/GameTest.h"
#include "world/WorldEntity.h"

namespace game {
namespace {

class Autoplayer : public support::GameTest {};

// Walking over a pad pays into it: the bot, like a player saving for something else, steps round one on its way.
TEST_F(Autoplayer, StepsRoundAPadOnTheWayButNotRoundTheOneItGoesTo) {
    constexpr float Radius = 0.5f, Step = 0.1f;
    SceneObject& pad = *WorldEntity::Current()->Node().FindBelow("Table1")->Find("UnlockPad");
    pad.SetActive(true);
    const Footprint shape = pad.GetComponent<BoxCollider>()->WorldFootprint();
    const Vec3 middle = pad.Position(), before = middle + Vec3(0, 0, -3), after = middle + Vec3(0, 0, 3);
    const auto keepsClear = [&](const Vec3& from, const Vec3& to) {
        for (float along = 0; along <= 1; along += Step) {
            if (shape.DistanceTo(OnFloor(from + (to - from) * along)) < Radius) return false;
        }
        return true;
    };

    const std::optional<Vec3> round = playtest::RoundAPad(before, after, nullptr, Radius);
    ASSERT_TRUE(round);
    EXPECT_TRUE(keepsClear(before, *round) && keepsClear(*round, after)) << round->x << ", " << round->z;

    EXPECT_FALSE(playtest::RoundAPad(before, after, &pad, Radius)) << "the pad that it goes to pay";
    const Vec3 aside(3, 0, 0);
    EXPECT_FALSE(playtest::RoundAPad(before + aside, after + aside, nullptr, Radius)) << "a way that passes beside it";
}

}  // namespace
}  // namespace game
