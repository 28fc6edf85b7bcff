/*
 * Spawns each widget from a text description, drives its component directly where it needs a call,
 * and checks the resulting nodes, labels and rectangles.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "game/GameTypes.h"
#include "support/HostTest.h"
#include "ui/widgets/BtnTakeTextComponent.h"
#include "ui/widgets/ReplaceComponents.h"

namespace game {
namespace {

class Widgets : public support::HostTest {
protected:
    // The descriptions name components, so the UI types are registered before the first Spawn.
    Widgets() { RegisterUITypes(); }
};

TEST_F(Widgets, PriceSetBeforeTheButtonIsShownGreysItAndMayStillLetItBeTapped) {
    for (const bool canTouch : {false, true}) {
        SceneObject& node =
            Spawn(Format("{{use: templates/kit/cost_button, active: false, components: {{BtnTakeTextComponent: "
                         "{{interactableCanTouch: {0}}}}}}}",
                         canTouch ? "true" : "false"));
        BtnTakeTextComponent& button = *node.GetComponent<BtnTakeTextComponent>();
        // State and icon are set while the node is inactive, and activating it must not reset
        // them.
        button.SetBtnState(BtnState::NoEnough);
        button.ShowImageType(ImageType::Diamond);
        node.SetActive(true);
        Frames();
        EXPECT_TRUE(node.Find("grapObj")->IsActiveSelf());
        EXPECT_TRUE(node.Find("Price/Diamond")->IsActiveSelf() && !node.Find("Price/Other")->IsActiveSelf());
        EXPECT_EQ(button.btn->IsInteractable(), canTouch);

        // No frame runs before the checks, so the call itself must clear the grey and restore
        // tapping.
        button.SetBtnState(BtnState::Init);
        EXPECT_FALSE(node.Find("grapObj")->IsActiveSelf());
        EXPECT_TRUE(button.btn->IsInteractable());
    }
}

TEST_F(Widgets, IconAndTextStayCentredTogether) {
    SceneObject& node = Spawn(
        "{components: {Label: {Text: '120'}, FollowTextComponent: {space: 10, isCenter: true}}, children: [{rect: "
        "{size: 40}}]}");
    Frames();
    const Label& label = *node.GetComponent<Label>();
    const float iconLeft = node.Child(0).Position().x - 20;
    // The pair is centred on x = 0, so its outer edges mirror each other. With a text 60 wide and
    // the space of 10, the icon spans -55 to -15 and the text -5 to 55.
    EXPECT_NEAR(iconLeft, -(node.Position().x + label.PreferredWidth() / 2), 1e-3);
}

TEST_F(Widgets, ReplacementTakesNameRectangleAndLook) {
    SceneObject& model =
        Spawn("{name: Title, rect: {at: [5, 6], size: [70, 80]}, components: {Label: {Text: Hi, Size: 40}}}");
    ReplaceLb& copy = *Spawn("components: {Label: {}, ReplaceLb: {}}").GetComponent<ReplaceLb>();
    copy.CopyObject = &model;
    copy.StartCopy();
    const Label& label = *copy.Node().GetComponent<Label>();
    EXPECT_EQ(copy.Node().Name + label.Text, "TitleHi");
    // The centre at 5, 6 less half of 70 by 80 gives -30, -34.
    EXPECT_EQ(label.Transform().OffsetMin(), Vec2(-30, -34));
}

}  // namespace
}  // namespace game
