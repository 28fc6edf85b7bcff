#include "characters/player/ClientCharacterEntity.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Pointer.h"
#include "game/common/goods/DataGood.h"
#include "playtest/Monkey.h"
#include "progression/guide/GuideTipData.h"
#include "progression/orders/SpecialOrderData.h"
#include "support/GameTest.h"
#include "tarnikhost/effects/CoinComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/persistence/SavedValues.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/AutoAddListenerButton.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/general/UIConfirmMessage.h"
#include "ui/general/UIMessage.h"
#include "ui/guide/UIDiamondGuide.h"
#include "ui/guide/UIGuide.h"
#include "ui/guide/UIGuideTip.h"
#include "ui/hud/UIMain.h"
#include "ui/orders/UISpecialOrder.h"
#include "ui/rewards/UIAdReward.h"
#include "ui/rewards/UIRest.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

class Overlays : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Or the first close of the hiring form would ask for a rating.
        saved::Write("IsShowWinRate", true);
    }

    static std::vector<std::string> Texts() { return SystemOf<CanvasSystem>().VisibleTexts(); }
    static Vec2 Stick() { return Lauch::TouchScreen->ClientControlData->PlayerInput; }

    static Ref<UIForm> Showing(std::string_view name) {
        for (const Ref<UIForm>& form : Lauch::UI->ShowingForms()) {
            if (form->IsOpen() && form->Logic()->GetType().Name == name) return form;
        }
        return nullptr;
    }
    // The forms whose controls a tap can reach now.
    static std::set<std::string> TappableForms() {
        std::set<std::string> names;
        for (const Pointer::Tappable& button : SystemOf<Pointer>().TappableControls()) {
            names.insert(button.Control->Node().GetComponentInParent<UIForm>()->Logic()->GetType().Name);
        }
        return names;
    }
    // Whether anything of the form is drawn on the screen.
    static bool IsDrawn(std::string_view name) {
        std::vector<CanvasItem> items;
        SystemOf<CanvasSystem>().CollectScreen(CanvasPurpose::Drawing, items);
        const Ref<UIForm> form = Showing(name);
        return form && std::ranges::any_of(items, [&](const CanvasItem& item) {
                   return item.Element && item.Node->GetComponentInParent<UIForm>() == form;
               });
    }
    // Whether a close button of the form is drawn.
    static bool IsCloseDrawn(std::string_view name) {
        std::vector<CanvasItem> items;
        SystemOf<CanvasSystem>().CollectScreen(CanvasPurpose::Drawing, items);
        const Ref<UIForm> form = Showing(name);
        return form && std::ranges::any_of(items, [&](const CanvasItem& item) {
                   const Ref<AutoAddListenerButton> button = item.Node->GetComponentInParent<AutoAddListenerButton>();
                   return item.Element && button && button->listenerType == ListenerType::Close &&
                          item.Node->GetComponentInParent<UIForm>() == form;
               });
    }
};

// The pages that open over the HUD, those that leave the world in view among them; each is opened by a case.
const std::pair<std::string, std::function<void()>> Pages[] = {
    {"UIHr", [] { Lauch::UI->OpenUIForm("UIHr"); }},
    {"UISpecialOrder",
     [] {
         SpecialOrderData* order = SpecialOrderData::Create(300, SpecialOrderType::TakeOutOrder);
         order->StartOrder();
         Lauch::UI->OpenUIForm<UISpecialOrder>(order);
     }},
    {"UIUpgrade", [] { Lauch::UI->OpenUIForm("UIUpgrade"); }},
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

// The guide lies over every form, but it belongs to one: a dialog opened over that form is used at once and takes every
// tap, and the guide comes back when the dialog closes and leaves with its own form.
TEST_F(Overlays, DialogOverAGuidedFormTakesEveryTapAndTheGuideWaitsBehindIt) {
    struct Case {
        std::string Lower, Upper;
        std::function<void()> OpenUpper;
    };
    const Case cases[] = {
        {"UIUpgrade", "UIRest", [] { Lauch::UI->OpenUIForm<UIRest>(); }},
        {"UILevelReward", "UIAdReward",
         [] { Lauch::UI->OpenUIForm<UIAdReward>(AdRewardInfoData::Create(AdRewardType::Money, 100, 0)); }},
        {"UIHr", "UINoAds", [] { Lauch::UI->OpenUIForm("UINoAds"); }},
    };
    // Or the offer to remove ads would come up after the break.
    Lauch::IsAutoShowUINoAds = true;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Lower + " under " + each.Upper);
        Lauch::UI->OpenUIForm(each.Lower);
        Play(0.5s);
        const Ref<UIForm> lower = Showing(each.Lower);
        int guided = 0;
        UIGuide::PointAt(*lower->Node().FindBelow("btn_close")->GetComponent<RectTransform>(), [&] { ++guided; });
        Play(0.6s);
        ASSERT_TRUE(Game().CanTap("btn_Guide"));

        each.OpenUpper();
        Play(0.5s);
        EXPECT_THAT(TappableForms(), testing::ElementsAre(each.Upper));
        Lauch::UI->CloseUIForm(Showing(each.Upper));
        Play(0.5s);
        EXPECT_TRUE(Game().CanTap("btn_Guide"));

        Lauch::UI->CloseUIForm(lower);
        Play(0.5s);
        EXPECT_FALSE(Game().CanTap("btn_Guide"));
        EXPECT_EQ(guided, 0);
    }
}

// The tip line speaks of the world and its arrows point into it: over a page they would seem to be part of it, also
// while the guide's hand leads into the page. They come back with the HUD.
TEST_F(Overlays, TipLineAndItsArrowsStandBackWhileAPageIsOpen) {
    const Vec3 far = Lauch::Entity->GetEntity<ClientCharacterEntity>()->Node().Position() + Vec3(30, 0, 0);
    Lauch::UI->GetUIForm<UIGuideTip>()->AddMessage(GuideTipData::Create("", far));
    for (const auto& [page, open] : Pages) {
        SCOPED_TRACE(page);
        Play(0.5s);
        ASSERT_TRUE(IsDrawn("UIGuideTip"));
        open();
        Play(1s);
        EXPECT_FALSE(IsDrawn("UIGuideTip"));
        UIGuide::PointAt(*Showing(page)->Node().FindBelow("btn_close")->GetComponent<RectTransform>(), [] {});
        Play(0.6s);
        EXPECT_FALSE(IsDrawn("UIGuideTip"));
        EXPECT_THAT(TappableForms(), Not(Contains("UIGuideTip")));
        Lauch::UI->CloseUIForm(Showing(page));
        Play(0.5s);
        EXPECT_TRUE(IsDrawn("UIGuideTip"));
    }
}

// Under the guide's mask the world is dimmed and the hand leads to a control: a line about the world would not match.
TEST_F(Overlays, TipLineStandsBackWhileTheGuidesHandLeadsToAControl) {
    const Vec3 far = Lauch::Entity->GetEntity<ClientCharacterEntity>()->Node().Position() + Vec3(30, 0, 0);
    Lauch::UI->GetUIForm<UIGuideTip>()->AddMessage(GuideTipData::Create("", far));
    Play(0.5s);
    ASSERT_TRUE(IsDrawn("UIGuideTip"));
    UIGuide::PointAt(*Showing("UIMain")->Node().FindBelow("btn_level")->GetComponent<RectTransform>(), [] {});
    Play(0.6s);
    EXPECT_FALSE(IsDrawn("UIGuideTip"));
    Tap("btn_Guide");
    Play(0.5s);
    EXPECT_TRUE(IsDrawn("UIGuideTip"));
}

// Also a page that does not dim the world dims the form that it was opened over, whose ribbon and buttons would seem to
// be in use, and goes on doing so when that form is opened again beneath it; nothing of the window beneath shows round
// the one over it. When it closes, the form beneath is as it was.
TEST_F(Overlays, PageOpenedOverAnotherFormDimsIt) {
    const Ref<SceneObject> dim = Lauch::UI->GetBg("Modal");
    for (const auto& [lower, openLower] : Pages) {
        for (const auto& [upper, openUpper] : Pages) {
            if (lower == upper) continue;
            SCOPED_TRACE(upper + " over " + lower);
            openLower();
            Play(1s);
            const bool isLowerDimming = dim->IsActiveSelf();
            openUpper();
            Play(1s);
            EXPECT_TRUE(dim->IsActiveSelf());
            EXPECT_EQ(dim->SiblingIndex() + 1, Showing(upper)->Node().SiblingIndex());
            EXPECT_THAT(TappableForms(), Not(Contains(lower)));
            EXPECT_FALSE(IsDrawn(lower)) << "two windows, one out of reach";
            EXPECT_TRUE(IsCloseDrawn(upper));
            openLower();
            Play(1s);
            EXPECT_EQ(dim->SiblingIndex() + 1, Showing(upper)->Node().SiblingIndex());
            EXPECT_THAT(TappableForms(), Not(Contains(lower)));

            Lauch::UI->CloseUIForm(Showing(upper));
            Play(0.5s);
            EXPECT_EQ(dim->IsActiveSelf(), isLowerDimming);
            if (isLowerDimming) {
                EXPECT_EQ(dim->SiblingIndex() + 1, Showing(lower)->Node().SiblingIndex());
            }
            EXPECT_TRUE(IsCloseDrawn(lower));
            EXPECT_TRUE(IsDrawn(lower));
            Lauch::UI->CloseUIForm(Showing(lower));
            Play(0.5s);
            EXPECT_FALSE(dim->IsActiveSelf());
        }
    }
}

TEST_F(Overlays, GiftOverTheGuidedHudIsClaimedAndThenTheGuideGoesOn) {
    const auto diamonds = [] { return Lauch::PlayerData->GetGoodInfo(GoodType::Diamond)->Count(); };
    bool isGuided = false;
    UIGuide::PointAt(*Lauch::UI->GetUIForm<UIMain>()->BindComponent->levelRect, [&] { isGuided = true; });
    Play(0.6s);
    Lauch::UI->OpenUIForm<UIDiamondGuide>();
    Play(0.5s);
    EXPECT_FALSE(Game().CanTap("btn_Guide"));
    const double before = diamonds();
    Tap("ClaimButton");
    EXPECT_EQ(diamonds(), before + 3);
    Play(0.5s);
    Tap("btn_Guide");
    EXPECT_TRUE(isGuided);
}

// The counters are drawn over the dialogs, so a guide into them still shows; it does not make a dead dialog alive.
TEST_F(Overlays, MonkeyFailsOnADialogThatOffersOnlyAGuideIntoAnotherForm) {
    const auto gift = Lauch::UI->OpenUIForm<UIDiamondGuide>();
    Play(0.5s);
    gift->Node().GetComponent<CanvasGroup>()->Interactable = false;
    const RectTransform& counter = *Showing("UIPlayer")->Node().FindBelow("Diamonds")->GetComponent<RectTransform>();
    // It comes back each time that it is tapped.
    std::function<void()> pointAgain = [&] { UIGuide::PointAt(counter, pointAgain); };
    pointAgain();
    Play(0.6s);
    ASSERT_TRUE(Game().CanTap("btn_Guide"));
    try {
        playtest::Monkey(Game(), 40);
        ADD_FAILURE() << "The monkey found nothing";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("UIDiamondGuide stood open for 30 seconds with nothing of its own"));
    }
}

}  // namespace
}  // namespace game
