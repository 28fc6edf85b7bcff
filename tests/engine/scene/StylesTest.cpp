/*
 * Checks how the styles worn by active worlds select among variants of a picture or of a child
 * object. A variant is named after its picture and style, as in sign@cove, and the plain name
 * serves when no worn style has one. Pictures follow the worlds at each lookup; objects choose
 * when they are activated.
 */
#include "engine/scene/Styles.h"

#include "base/Format.h"
#include "engine/canvas/Sprite.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Styled : public support::EngineTest {
protected:
    Styled() {
        Define("look", "{}");
        Define("sprites/pictures", "{sign: {model: look}, sign@seaside: {model: look}, sign@cove: {model: look}}");
    }

    static std::string ShownSign() { return std::string(SystemOf<SpriteLibrary>().Find("sign").Source()->Name); }

    SceneObject& World(const std::string& styles) {
        // Doubled braces come out single, so "cove, seaside" gives components: {WornStyles:
        // {Names: [cove, seaside]}}.
        return Spawn(Format("components: {{WornStyles: {{Names: [{0}]}}}}", styles));
    }
};

// No picture exists for rocky, so the next style in the list decides.
TEST_F(Styled, APictureShowsTheFirstWornStyleThatItHasWhileAWorldIsThere) {
    EXPECT_EQ(ShownSign(), "sign");
    SceneObject& rocky = World("rocky, seaside");
    EXPECT_EQ(ShownSign(), "sign@seaside");
    rocky.SetActive(false);
    EXPECT_EQ(ShownSign(), "sign");

    // The next world may come before the last one goes.
    rocky.SetActive(true);
    SceneObject& cove = World("cove, seaside");
    EXPECT_EQ(ShownSign(), "sign@cove");
    // The older world leaves without taking away the styles of the newer one.
    rocky.SetActive(false);
    EXPECT_EQ(ShownSign(), "sign@cove");
    cove.SetActive(false);
    EXPECT_EQ(ShownSign(), "sign");
}

TEST_F(Styled, APictureInAStyleOfNoPictureIsAMistake) {
    Define("sprites/strays", "{banner@cove: {model: look}}");
    // The library is built on this first request, so the stray definition must come before it.
    EXPECT_THROW(SystemOf<SpriteLibrary>(), ContentError);
}

TEST_F(Styled, AThingShowsItsLookOfTheWornStyleWheneverItAppears) {
    SceneObject& car = Spawn("{components: {StyledChildren: {}}, children: [{name: Default}, {name: cove}]}");
    const auto shown = [&] { return car.Find("cove")->IsActiveSelf() ? "cove" : "Default"; };
    EXPECT_STREQ(shown(), "Default");
    EXPECT_FALSE(car.Find("cove")->IsActiveSelf());

    SceneObject& cove = World("cove, seaside");
    // A car already on show keeps its look; switching it off and on makes it choose again.
    car.SetActive(false);
    car.SetActive(true);
    EXPECT_STREQ(shown(), "cove");
    EXPECT_FALSE(car.Find("Default")->IsActiveSelf());

    cove.SetActive(false);
    World("surf, seaside");
    car.SetActive(false);
    car.SetActive(true);
    EXPECT_STREQ(shown(), "Default");
}

}  // namespace
}  // namespace engine
