#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Screen.h"
#include "game/common/GameEvents.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/procedures/PlayProcedures.h"
#include "monetization/DataAdvertising.h"
#include "progression/buffs/DataBuff.h"
#include "progression/orders/SpecialOrderData.h"
#include "progression/pass/LevelRewardManager.h"
#include "progression/robots/ClearBotManager.h"
#include "support/GameTest.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/procedure/ProcedureComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuide.h"
#include "ui/hr/UIHr.h"
#include "ui/hr/UIHrChild.h"
#include "ui/level/UILevel.h"
#include "ui/level/UILevelReward.h"
#include "ui/level/UILevelRewardChild.h"
#include "ui/level/UIModuleLevelChoose.h"
#include "ui/orders/UISpecialOrder.h"
#include "ui/rewards/UIAdReward.h"
#include "ui/rewards/UIOfflineReward.h"
#include "ui/robot/UICleanBot.h"
#include "ui/upgrade/UIUpgrade.h"
#include "ui/widgets/BtnTakeTextComponent.h"
#include "ui/widgets/CustomLabel.h"
#include "world/model/WorldInfo.h"
#include "world/model/WorldOfflineManager.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class RewardForms : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        World().GoldData->SetCount(0);
        SetDiamonds(0);
        Listen<ChallengeAddIntegralEventArg>([this](const ChallengeAddIntegralEventArg& e) {
            m_AdPoints += e.Source == ChallengeIntegralSource::WatchAD;
        });
        // Until the ads have loaded.
        Play(3s);
    }

    template <class E, class Handler>
    static void Listen(Handler handler) {
        const Subscription subscription = Subscription::To<E>(handler);
        Lauch::Event->Subscribe(subscription.Id, subscription.Handler);
    }

    // Waits until the form, and a guide that points into it, stand still.
    template <class Form>
    Ref<Form> Open(const UserData& data = {}) {
        const Ref<Form> form = Lauch::UI->OpenUIForm<Form>(data);
        Play(0.8s);
        return form;
    }

    template <class Form>
    static bool IsOpen() {
        return Lauch::UI->GetUIForm<Form>();
    }

    void WatchAdOf(std::string_view button) {
        Tap(button);
        Play(5s);
    }

    static double Diamonds() { return Lauch::PlayerData->GetCount(GoodType::Diamond); }
    static void SetDiamonds(double count) { Lauch::PlayerData->GetGoodInfo(GoodType::Diamond)->SetCount(count); }

    // A minute's worth more than is paid for, which makes 30 gold at level 1.
    void OfferOfflineGold() {
        World().WorldOfflineManager->OfflineSec = 360;
        Open<UIOfflineReward>();
    }

    int m_AdPoints = 0;
};

TEST_F(RewardForms, OfflineGoldIsPaidOnceAndDoubledOnlyForThePrice) {
    OfferOfflineGold();
    SetDiamonds(2);
    Tap("CurrencyButtonView");
    EXPECT_TRUE(IsOpen<UIOfflineReward>());
    Tap("GetButton");
    EXPECT_FALSE(Game().CanTap("GetButton"));
    EXPECT_NEAR(Gold(), 30, 1e-3);

    Play(0.5s);
    SetDiamonds(3);
    OfferOfflineGold();
    Tap("CurrencyButtonView");
    Frames(2);
    EXPECT_NEAR(Gold(), 90, 1e-3);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(m_AdPoints, 0);
}

// At level 1 a second away earns 0.1 gold. A world that is shown, at start or from the map, welcomes the player back
// after any time away, even below one gold; the world shown last, entered again, only from one gold on.
TEST_F(RewardForms, WelcomesBackToAShownWorldAfterAnyTimeAndToTheSameWorldFromOneGold) {
    Restart(2s);
    Play(1s);
    ASSERT_TRUE(IsOpen<UIOfflineReward>());
    EXPECT_EQ(Lauch::UI->GetUIForm<UIOfflineReward>()->BindComponent->RewardText->Text(), "0");
    Tap("GetButton");

    struct Case {
        support::Duration away;
        bool isWelcomed;
    };
    for (const Case& test : {Case{5s, false}, Case{20s, true}}) {
        SCOPED_TRACE(Format("{0} s away from the same world", test.away.count()));
        Play(0.5s);
        ASSERT_FALSE(IsOpen<UIOfflineReward>());
        Game().WallClock().Now += FromSeconds(test.away.count());
        Lauch::Event->FireNow(Lauch::App, ChangeProcedureEventArg::Create(&TypeOf<ProcedureMain>(), "", nullptr));
        Play(1s);
        ASSERT_TRUE(Lauch::Procedure->CurrentProcedure().As<ProcedureBattle>());
        EXPECT_EQ(IsOpen<UIOfflineReward>(), test.isWelcomed);
        if (IsOpen<UIOfflineReward>()) Tap("GetButton");
    }
}

TEST_F(RewardForms, AnAdThatIsClosedInTheFrameOfItsEndEndsOnce) {
    for (int frames = 0; frames < 12; ++frames) {
        int grants = 0;
        Lauch::Advertising->ShowRewardAD([&] { ++grants; }, "Test");
        Play(2.9s);
        Frames(frames);
        if (Game().CanTap("AdClose")) Tap("AdClose");
        Play(2s);
        EXPECT_LE(grants, 1);
    }
}

TEST_F(RewardForms, SkippedAdGrantsNothingAndALateOneGrantsWhatWasOffered) {
    Open<UIAdReward>(AdRewardInfoData::Create(AdRewardType::Money, 100, 0));
    Tap("ADButton");
    Play(0.5s);
    WatchAdOf("AdClose");
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(m_AdPoints, 0);

    Tap("ADButton");
    Open<UIAdReward>(AdRewardInfoData::Create(AdRewardType::Speed, 60, 1));
    Play(5s);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(m_AdPoints, 1);
    EXPECT_FALSE(Lauch::Buff->CheckActive(BuffType::Speed));

    ListenToSounds();
    WatchAdOf("ADButton");
    EXPECT_TRUE(Lauch::Buff->CheckActive(BuffType::Speed) && Lauch::Buff->IsRideDuck->Value());
    EXPECT_EQ(TimesHeard("GetReward"), 1);
}

TEST_F(RewardForms, AnAdGrantClosesTheFormReopenedForTheSamePickupWhileItPlayed) {
    Open<UIAdReward>(AdRewardInfoData::Create(AdRewardType::Money, 100, 0));
    Tap("ADButton");
    Open<UIAdReward>(AdRewardInfoData::Create(AdRewardType::Money, 100, 0));
    Play(5s);
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(IsOpen<UIAdReward>());
}

TEST_F(RewardForms, LevelRewardCanBeDoubledFromTheThirdLevel) {
    Open<UILevel>(World().LevelInfo->RowOf(2));
    EXPECT_FALSE(Game().CanTap("btn_Ad"));
    Tap("btn_get");
    EXPECT_FALSE(Lauch::IsAutoShowUINoAds);

    World().GoldData->SetCount(0);
    Open<UILevel>(World().LevelInfo->RowOf(5));
    WatchAdOf("btn_Ad");
    const double doubled = Gold();
    Open<UILevel>(World().LevelInfo->RowOf(5));
    Tap("btn_close");
    EXPECT_GT(doubled, 0);
    EXPECT_EQ(Gold(), doubled * 1.5);
    EXPECT_TRUE(Lauch::IsAutoShowUINoAds);
}

// With too few diamonds a reward's price in diamonds looks like one that can not be paid, in every form that offers
// one, and a press says why.
TEST_F(RewardForms, PricesInDiamondsAreGreyWhileTheyAreTooFew) {
    struct Case {
        std::string_view Button;
        std::function<Ref<UIForm>()> Open;
    };
    const Case cases[] = {
        {"btn_diamond", [this] { return Open<UILevel>(World().LevelInfo->RowOf(5))->UIForm(); }},
        {"CurrencyButtonView",
         [this] { return Open<UIAdReward>(AdRewardInfoData::Create(AdRewardType::Money, 100, 0))->UIForm(); }},
        {"CurrencyButtonView",
         [this] {
             OfferOfflineGold();
             return Lauch::UI->GetUIForm<UIOfflineReward>()->UIForm();
         }},
        {"CurrencyButtonView", [this] { return Open<UICleanBot>()->UIForm(); }},
    };
    for (const Case& each : cases) {
        const auto priceOf = [&](const UIForm& form) {
            for (const Ref<BtnTakeTextComponent>& button :
                 form.Node().GetComponentsInChildren<BtnTakeTextComponent>(Search::All)) {
                if (button->Node().Name == each.Button) return button->State();
            }
            ADD_FAILURE() << "no " << each.Button;
            return BtnState::Max;
        };
        for (const double diamonds : {0.0, DiamondCost}) {
            SetDiamonds(diamonds);
            const Ref<UIForm> form = each.Open();
            SCOPED_TRACE(Format("{0} with {1} diamonds", form->Node().Name, diamonds));
            EXPECT_EQ(priceOf(*form), diamonds < DiamondCost ? BtnState::NoEnough : BtnState::Init);
            if (diamonds < DiamondCost) {
                Tap(each.Button);
                EXPECT_TRUE(form->IsOpen());
                EXPECT_EQ(Diamonds(), 0);
            }
            Lauch::UI->CloseUIForm(form.Get());
            Play(1s);
        }
    }
}

TEST_F(RewardForms, PassGuidesToTheFreeRewardAndAsksTwoAdsForTheBest) {
    const LevelRewardInfo& first = *World().LevelRewardManager->LevelRewardInfoList.at(0);
    Open<UILevelReward>();
    Tap("btn_Guide");
    EXPECT_TRUE(first.IsGetNormal->Value());

    WatchAdOf("btn_AD");
    EXPECT_FALSE(first.IsGetDoubleAd->Value());
    WatchAdOf("btn_AD");
    WatchAdOf("btn_AD");
    EXPECT_TRUE(first.IsGetAd->Value() && first.IsGetDoubleAd->Value());
    EXPECT_FALSE(Game().CanTap("btn_AD"));
}

// A level reached while the pass is open, as when its level-up popup opens over it, is offered at once.
TEST_F(RewardForms, PassOffersALevelReachedWhileItIsOpen) {
    const UILevelReward& pass = *Open<UILevelReward>();
    const auto rowOf = [&](int level) -> const UILevelRewardChildBind& {
        for (const Ref<UILevelRewardChildBind>& row : pass.Node().GetComponentsInChildren<UILevelRewardChildBind>()) {
            if (row->LevelInfo->IsActiveSelf() && row->lb_level->Text() == ToText(level)) return *row;
        }
        throw std::runtime_error("no row");
    };
    const int next = World().LevelInfo->Level->Value() + 1;
    EXPECT_FALSE(rowOf(next).LevelFree->CanGetRewardTip->IsActiveSelf());
    World().LevelInfo->Upgrade();
    Frames();
    const UILevelRewardChildBind& row = rowOf(next);
    EXPECT_TRUE(row.LevelFree->CanGetRewardTip->IsActiveSelf());
    EXPECT_TRUE(row.ManagerReward->btn_AD->Node().IsActiveSelf());
    EXPECT_EQ(row.lv_Icon->Sprite, row.levelIcon2);
}

// The first level of capacity costs nothing, and its button says so rather than showing a price of 0.
TEST_F(RewardForms, OfficeGuidesToTheFreeCapacityAndSellsLevelsForAds) {
    const UpgradeOfficeInfo& office = *World().UpgradeOfficeInfo;
    const Ref<UIUpgrade> form = Open<UIUpgrade>();
    const auto prices = [&form] {
        std::vector<std::string> texts;
        for (const Ref<BtnTakeTextComponent>& button : form->Node().GetComponentsInChildren<BtnTakeTextComponent>()) {
            if (button->Node().Name != "Button1") continue;
            texts.emplace_back(button->Node().GetComponentInChildren<CustomLabel>()->Text());
        }
        return texts;
    };
    EXPECT_THAT(prices(), testing::ElementsAre("250", "Free", "450"));
    Tap("btn_Guide");
    EXPECT_EQ(office.Level_Capacity->Level(), 1);
    EXPECT_THAT(prices(), testing::Contains("450").Times(2));
    EXPECT_FALSE(Game().CanTap("Button1"));
    WatchAdOf("ADButton");
    EXPECT_EQ(office.Level_IncomeInfo->Level(), 1);
}

TEST_F(RewardForms, HiringTakesTheCameraUntilTheFormCloses) {
    const HireInfo& first = *World().HRRoomInfo->HireInfoList.at(0);
    World().GoldData->SetCount(first.ConfigInfo->UnlockCost);
    Open<UIHr>();
    Open<UIHr>();
    EXPECT_FALSE(Camera::Main());
    ListenToSounds();
    Tap("btn_Guide");
    EXPECT_TRUE(first.UnlockData->IsUnlocked());
    EXPECT_EQ(Gold(), 0);
    Frames(2);
    EXPECT_EQ(TimesHeard("BuildUnlock"), 1);

    Tap("btn_close");
    Play(0.5s);
    EXPECT_TRUE(Camera::Main());
    EXPECT_TRUE(saved::Read("IsShowWinRate", false));
}

// One whose turn has not come stands under a lock: his price is grey however much is held, and a tap on the lock names
// the one to hire first. Once that one is hired, the price is as the wallet makes it.
TEST_F(RewardForms, HiringOneWhoseTurnHasNotComeNamesTheOneBefore) {
    saved::Write("UIHrChild_IsShowGuide", true);
    World().GoldData->SetCount(1e6);
    const HireInfo& first = *World().HRRoomInfo->HireInfoList.at(0);
    const UIHr& form = *Open<UIHr>();
    const auto priceOf = [&form](std::string_view name) {
        for (const Ref<UIHrChild>& row : form.Node().GetComponentsInChildren<UIHrChild>()) {
            if (row->BindComponent->Name->Text() == name) return row->BindComponent->UpgradeCost->State();
        }
        throw std::runtime_error("no row");
    };
    EXPECT_EQ(priceOf("Leo"), BtnState::NoEnough);
    Tap("Lock");
    Frames(2);
    EXPECT_THAT(SystemOf<CanvasSystem>().VisibleTexts(), testing::Contains("Hire Leo first"));
    EXPECT_FALSE(first.UnlockData->IsUnlocked());

    Tap("UpgradeCost");
    EXPECT_TRUE(first.UnlockData->IsUnlocked());
    Frames();
    EXPECT_EQ(priceOf("Leo"), BtnState::Init);
}

// A price on a row follows the wallet while the form is open: money spent on another row, or earned meanwhile, greys it
// or makes it payable again.
TEST_F(RewardForms, PricesFollowTheWalletWhileTheFormIsOpen) {
    saved::Write("UIHrChild_IsShowGuide", true);
    World().HRRoomInfo->HireInfoList.at(0)->UnlockData->Unlock();
    const auto buttonOf = [](const SceneObject& part, std::string_view button) {
        for (const Ref<BtnTakeTextComponent>& each : part.GetComponentsInChildren<BtnTakeTextComponent>(Search::All)) {
            if (each->Node().Name == button && each->Node().IsActiveInHierarchy()) return each;
        }
        throw std::runtime_error("no button");
    };
    struct Case {
        const char* Form;
        double Cost;
        // Opens the form, and gives the price of one row.
        std::function<Ref<BtnTakeTextComponent>()> Price;
    };
    const Case cases[] = {
        {"hiring, the second hire's price", World().HRRoomInfo->HireInfoList.at(1)->ConfigInfo->UnlockCost,
         [&]() -> Ref<BtnTakeTextComponent> {
             // The first row, who is hired, is levelled up; the second is hired.
             const UIHr& form = *Open<UIHr>();
             for (const Ref<UIHrChild>& row : form.Node().GetComponentsInChildren<UIHrChild>()) {
                 if (row->BindComponent->Name->Text() == "Leo") return buttonOf(row->Node(), "UpgradeCost");
             }
             throw std::runtime_error("no row");
         }},
        {"the office, the speed's price", World().UpgradeOfficeInfo->Level_MoveSpeed->GetLevelUpCost().Count,
         [&] { return buttonOf(Open<UIUpgrade>()->Node(), "Button1"); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Form);
        World().GoldData->SetCount(each.Cost);
        const Ref<BtnTakeTextComponent> price = each.Price();
        EXPECT_EQ(price->State(), BtnState::Init);
        World().GoldData->AddCount(-1);
        Frames(2);
        EXPECT_EQ(price->State(), BtnState::NoEnough) << "spent elsewhere";
        World().GoldData->AddCount(1);
        Frames(2);
        EXPECT_EQ(price->State(), BtnState::Init) << "earned back";
        Lauch::UI->CloseUIForm(price->Node().GetComponentInParent<UIForm>());
        Play(1s);
    }
}

// Each form that points at a control the first time it opens, and each control in turn where there are several: the
// guide's hand stays whole on the screen while it bobs, off the middle of the control, and off the words of the level
// choices that it does not point at.
TEST_F(RewardForms, GuideHandsStayOnTheScreen) {
    const Ref<ProduceInfo> oven = World().ProduceInfoList.at(0);
    oven->LevelInfo->UpLevel();
    World().GoldData->SetCount(World().HRRoomInfo->HireInfoList.at(0)->ConfigInfo->UnlockCost);
    // Each opens the form and returns it, and the number of controls that it points at. The HR form comes last: the
    // first close of it asks for a rating, which would lie over the next form and its guide.
    const std::pair<std::function<UIFormLogic*()>, int> guides[] = {
        {[this] { return Open<UILevelReward>(); }, 1},
        {[this] { return Open<UIUpgrade>(); }, 1},
        {[this, oven] { return Open<UIModuleLevelChoose>(oven); }, 3},
        {[this] { return Open<UIHr>(); }, 1},
    };
    const UIGuide& guide = *Lauch::UI->GetUIForm<UIGuide>();
    const Rect screen = guide.FormRect().LocalRect();
    const Mat4 toScreen = glm::inverse(guide.Node().WorldMatrix());
    for (const auto& [open, steps] : guides) {
        UIFormLogic& form = *open();
        for (int step = 0; step < steps; ++step) {
            ASSERT_TRUE(Game().CanTap("btn_Guide"));
            const RectTransform& hand = *guide.BindComponent->Finiger->FindBelow("Hand")->GetComponent<RectTransform>();
            const RectTransform& hole = *guide.BindComponent->btn_Guide;
            const Vec2 middle = hole.LocalRect().Bounds(toScreen * hole.Node().WorldMatrix()).Center();
            std::vector<std::pair<std::string, Rect>> keptClear;
            const auto keepInkOf = [&](const TextGraphic& label) {
                const Rect box = label.Transform().LocalRect();
                const Vec2 size = label.Layout().RenderedSize();
                const Vec2 low =
                    box.Min + (box.Size() - size) * Vec2(Fraction(label.Align), Fraction(label.VerticalAlign));
                keptClear.emplace_back(label.Text, Rect{low, low + size}.Bounds(toScreen * label.Node().WorldMatrix()));
            };
            for (int card = 0; card < 3 && steps == 3; ++card) {
                if (card == step) continue;
                const SceneObject& other = *form.Node().FindBelow("Type" + std::to_string(card + 1));
                for (const Ref<TextGraphic>& label : other.GetComponentsInChildren<TextGraphic>()) keepInkOf(*label);
            }
            // Nor the sticker on the best choice, read with the picture that the hand points at.
            if (const SceneObject* best = form.Node().FindBelow("Best")) {
                keptClear.emplace_back(
                    "Best", best->GetComponent<RectTransform>()->LocalRect().Bounds(toScreen * best->WorldMatrix()));
            }
            // Nor a row of stars that rates a hire, nor the dots of an upgrade's level.
            for (const Ref<KeptClearOfHand>& part : form.Node().GetComponentsInChildren<KeptClearOfHand>()) {
                const Rect box = part->Node().GetComponent<RectTransform>()->LocalRect();
                keptClear.emplace_back(part->Node().Path(), box.Bounds(toScreen * part->Node().WorldMatrix()));
            }
            const auto isUnderHand = [&](Vec2 point) {
                return hand.LocalRect().Contains(
                    Vec2(glm::inverse(toScreen * hand.Node().WorldMatrix()) * Vec4(point, 0, 1)));
            };
            for (int frame = 0; frame < 60; ++frame, Frames()) {
                const Rect drawn = hand.LocalRect().Bounds(toScreen * hand.Node().WorldMatrix());
                const Vec2 past = glm::max(screen.Min - drawn.Min, drawn.Max - screen.Max);
                EXPECT_LE(std::max(past.x, past.y), 0)
                    << form.GetType().Name << " " << step << " past the edge by " << past.x << ", " << past.y;
                // Over it, the hand would hide the words of what it points at.
                EXPECT_FALSE(isUnderHand(middle)) << form.GetType().Name << " " << step << " over the control";
                for (const auto& [text, ink] : keptClear) {
                    for (const float x : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
                        for (const float y : {0.f, 0.5f, 1.f})
                            EXPECT_FALSE(isUnderHand(ink.At({x, y}))) << step << " over " << text;
                    }
                }
            }
            Tap("btn_Guide");
            Play(0.8s);
        }
        Lauch::UI->CloseUIForm(form.UIForm());
        Play(0.5s);
    }
}

// Each card says what a tap on it does: it shows that look on the station, unless it is shown already.
TEST_F(RewardForms, ChoiceIsPreviewedTakenBackOnCloseAndEarnsExperienceOnce) {
    int look = -1;
    Listen<ModuleLevelChangeEventArg>([&look](const ModuleLevelChangeEventArg& e) { look = e.Index; });
    const Ref<ProduceInfo> oven = World().ProduceInfoList.at(0);
    oven->LevelInfo->UpLevel();
    const Ref<UIModuleLevelChoose> form = Open<UIModuleLevelChoose>(oven);
    const auto hints = [&form] {
        std::vector<std::string> texts;
        for (const char* card : {"Type1", "Type2", "Type3"}) {
            texts.emplace_back(form->Node().FindBelow(card)->FindBelow("Hint")->GetComponent<CustomLabel>()->Text());
        }
        return texts;
    };
    // The first card is marked, but until one is tapped the station still shows the look of its last level.
    EXPECT_THAT(hints(), testing::ElementsAre("Tap to preview", "Tap to preview", "Tap to preview"));
    const auto press = [this, &form](const char* card, const char* button) {
        const SceneObject& parent = card ? *form->Node().FindBelow(card) : form->Node();
        const SceneObject& control = *parent.FindBelow(button);
        const Vec2 at(UIComponent::UICamera->WorldToScreenPoint(control.Position()));
        Game().Press({at.x, SystemOf<Screen>().Height() - at.y});
        Game().Release();
        Frames(4);
    };
    // A press beside the guide's hole, on a card's Choose under the mask, chooses nothing: the hand beckons.
    Play(0.8s);
    const SceneObject& reach = Lauch::UI->GetUIForm<UIGuide>()->BindComponent->Finiger->Child(0);
    press("Type1", "btn_Select");
    EXPECT_GT(reach.LocalScale().x, 1.05f);
    EXPECT_EQ(World().LevelInfo->Exp->Value(), 0);
    Play(0.8s);
    EXPECT_FLOAT_EQ(reach.LocalScale().x, 1);
    // While the hole closes in on the next card, it is drawn over most of the form: a press on the close button there
    // closes nothing.
    Tap("btn_Guide");
    Frames(2);
    EXPECT_FALSE(Game().CanTap("btn_close"));
    press(nullptr, "btn_close");
    Play(0.8s);
    EXPECT_TRUE(IsOpen<UIModuleLevelChoose>());
    for (int step = 1; step < 3; ++step) {
        Tap("btn_Guide");
        Play(0.8s);
    }
    EXPECT_EQ(look, 2);
    EXPECT_THAT(hints(), testing::ElementsAre("Tap to preview", "Tap to preview", "Previewing"));
    EXPECT_FALSE(Game().CanTap("btn_diamond"));
    Tap("btn_close");
    Play(0.5s);
    EXPECT_EQ(look, 0);

    Open<UIModuleLevelChoose>(oven);
    Tap("btn_Select");
    EXPECT_EQ(World().LevelInfo->Exp->Value(), 3);
    SetDiamonds(3);
    Open<UIModuleLevelChoose>(oven);
    Tap("btn_diamond");
    Play(0.5s);
    EXPECT_EQ(World().LevelInfo->Exp->Value(), 4);
    EXPECT_EQ(look, 2);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(RewardForms, OrderIsPaidWhenCompleteEvenIfItRunsOutDuringTheAd) {
    SpecialOrderData* order = SpecialOrderData::Create(300, SpecialOrderType::TakeOutOrder);
    order->StartOrder();
    Open<UISpecialOrder>(order);
    EXPECT_FALSE(Game().CanTap("btn_Get") || Game().CanTap("btn_adGet"));

    order->SpecialOrderInfo->CurrentCount->SetValue(order->SpecialOrderInfo->AllCount);
    Play(0.5s);
    const double price = order->Gold;
    Tap("btn_adGet");
    ReferencePool::Release(order);
    Play(5s);
    EXPECT_EQ(Gold(), price * 5);
    EXPECT_FALSE(IsOpen<UISpecialOrder>());
}

TEST_F(RewardForms, RechargeIsPaidOnceAndDoesNotShutAReopenedForm) {
    SetDiamonds(6);
    Open<UICleanBot>();
    Tap("CurrencyButtonView");
    Tap("CurrencyButtonView");
    EXPECT_EQ(Diamonds(), 3);
    EXPECT_NEAR(ToSeconds(World().ClearBotManager->GetLeftTime()), 180, 1);

    Tap("btn_close");
    Open<UICleanBot>();
    Play(2s);
    EXPECT_TRUE(IsOpen<UICleanBot>());
}

}  // namespace
}  // namespace game
