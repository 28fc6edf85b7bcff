#include "engine/canvas/CanvasSystem.h"
#include "support/GameTest.h"
#include "tarnikhost/effects/CoinComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/general/UIConfirmMessage.h"
#include "ui/general/UIMessage.h"
#include "ui/guide/UIGuide.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

class Overlays : public support::GameTest {
protected:
    static std::vector<std::string> Texts() { return SystemOf<CanvasSystem>().VisibleTexts(); }
    static Vec2 Stick() { return Lauch::TouchScreen->ClientControlData->PlayerInput; }
};

TEST_F(Overlays, PushingTheStickUpLeadsAwayFromTheCameraUntilItIsLetGo) {
    Game().Press({375, 900});
    Game().Move({375, 700});
    const Vec3 view = Camera::Main()->Node().Forward();
    EXPECT_NEAR(glm::dot(Stick(), Normalized(Vec2(view.x, view.z))), 1, 1e-3);
    Game().Release();
    EXPECT_EQ(Stick(), Vec2(0));
}

TEST_F(Overlays, EarningsFlyToTheCounterOneAfterAnother) {
    World().GoldData->SetCount(1500.9);
    Lauch::ShowGoldAction(GoodType::Gold, {375, 600, 0}, 10);
    const auto flying = [] { return Lauch::Entity->GetEntityGroup<CoinComponent>()->Entities().size(); };
    Play(0.6s);
    EXPECT_THAT(Texts(), Contains("1.5K"));
    EXPECT_EQ(flying(), 10u);
    Play(0.4s);
    EXPECT_THAT(flying(), testing::AllOf(testing::Gt(0u), testing::Lt(10u)));
    Play(0.4s);
    EXPECT_EQ(flying(), 0u);
}

TEST_F(Overlays, NewToastReplacesTheOldAndGetsItsFullTime) {
    Lauch::UI->OpenUIForm<UIMessage>("first");
    Play(2s);
    Lauch::UI->OpenUIForm<UIMessage>("second");
    Play(2s);
    EXPECT_THAT(Texts(), testing::AllOf(Contains("second"), Not(Contains("first"))));
    Play(0.6s);
    EXPECT_FALSE(Lauch::UI->GetUIForm<UIMessage>());
}

TEST_F(Overlays, GuideTakesTheTapInPlaceOfTheControlAndBlocksTheRest) {
    std::string story;
    const auto form = Lauch::UI->OpenUIForm<UIConfirmMessage>(ConfirmMessage::Create("?", [&] { story += "yes"; }));
    Play(0.5s);
    const RectTransform& yes = *form->Node().FindBelow("btnConfirm")->GetComponent<RectTransform>();
    UIGuide::PointAt(yes, [&] { story += "guided "; });
    Play(0.6s);
    const RectTransform& hole = *Lauch::UI->GetUIForm<UIGuide>()->BindComponent->btn_Guide;
    EXPECT_NEAR(hole.Width(), yes.Width() + 30, 0.1);
    EXPECT_NEAR(hole.Node().LocalPosition().x, yes.Node().LocalPosition().x, 0.1);
    EXPECT_FALSE(Game().CanTap("btnClose"));

    Tap("btn_Guide");
    Tap("btnConfirm");
    EXPECT_EQ(story, "guided yes");
}

}  // namespace
}  // namespace game
