/*
 * Announces three looks of the oven in turn while the player stands in its middle, and checks that
 * each moves him to a place that needs no further move.
 */
#include "engine/physics/CharacterController.h"
#include "game/common/GameEvents.h"
#include "support/ServiceTest.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {
namespace {

class LevelLook : public ServiceTest {};

// The oven's looks of its first level stand wider than the first oven did.
TEST_F(LevelLook, ALookThatAppearsOverThePlayerPutsItOnClearFloor) {
    OpenForBusiness();
    CharacterController& body = *Player().Node().GetComponent<CharacterController>();
    Oven().LevelInfo().UpLevel();
    for (int choice = 0; choice < 3; ++choice) {
        SCOPED_TRACE(choice);
        const Vec3 inside = Oven().Root->Position() * Vec3(1, 0, 1);
        // Each pass puts him back inside, since the one before moved him out.
        Player().Node().SetPosition(inside);
        Lauch::Event->Fire(&Oven(), ModuleLevelChangeEventArg::Create(choice, Oven().Data.Get()));
        Play(1s);
        EXPECT_GT(glm::distance(Player().Node().Position(), inside), 0.25f);
        // A clear place equal to his own position means nothing still pushes him.
        EXPECT_EQ(body.ClearPlace(), Player().Node().Position());
    }
}

}  // namespace
}  // namespace game
