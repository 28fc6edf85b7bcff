/*
 * Drives the game through its HUD, and the forms and the map reached from it, and checks what a
 * player would see: label texts, which buttons can be tapped and which forms are open. The Hud
 * fixture holds the shared steps, the map tests use it under a second name, and two parameterised
 * fixtures add a locale. A test brings the world to some state, plays frames or seconds so that
 * the game can react, and then reads the bound labels. The layout tests convert rectangles to one
 * common space before they compare them.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Camera.h"
#include "game/common/config/WorldTables.h"
#include "game/shell/DataSystem.h"
#include "game/shell/map/WorldMapEntity.h"
#include "game/shell/procedures/MapProcedures.h"
#include "monetization/AdvertisingInterstitial.h"
#include "monetization/DataAdvertising.h"
#include "progression/buffs/DataBuff.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/delivery/DeliveryManager.h"
#include "progression/guide/GuideUIEntity.h"
#include "progression/rank/PlayerRankInfo.h"
#include "progression/rank/RankChallengeInfo.h"
#include "progression/rank/RankChallengeManager.h"
#include "progression/robots/ClearBotManager.h"
#include "progression/store/TimeFreeInfo.h"
#include "support/GameTest.h"
#include "support/Log.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/challenge/UIChallenge.h"
#include "ui/delivery/UIDelivery.h"
#include "ui/guide/UIGuideTip.h"
#include "ui/hud/UIMain.h"
#include "ui/level/UILevel.h"
#include "ui/level/UILevelReward.h"
#include "ui/map/UIMap.h"
#include "ui/rank/UIRankChallenge.h"
#include "ui/rewards/UIOfflineReward.h"
#include "ui/settings/UISetting.h"
#include "ui/settings/Win_RateWindow.h"
#include "ui/store/UIStore.h"
#include "ui/store/UIStore_TimeFree.h"
#include "ui/widgets/TimeLeft.h"
#include "world/WorldEntity.h"
#include "world/model/LevelInfo.h"
#include "world/scene/CameraPositionClampComponent.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The static helpers look the form or world up anew at each call, so they stay usable after a
// restart or a change of world, when references kept from before would be stale.
class Hud : public support::GameTest {
protected:
    // The main form must be open: the result of the lookup is dereferenced without a check.
    static UIMainBind& Bind() { return *Lauch::UI->GetUIForm<UIMain>()->BindComponent; }
    static int Pauses() { return WorldEntity::Current()->paushCount; }

    // Gives "none" when no popup is open, so that a missing popup shows up as a failed comparison
    // and not as a null access.
    static std::string PopupLevel() {
        const Ref<UILevel> popup = Lauch::UI->GetUIForm<UILevel>();
        return popup ? std::string(popup->BindComponent->lb_Level->Text()) : "none";
    }

    // The label of a form, once it has been open for a moment.
    template <class Form, class Bind>
    std::string Shown(Ref<CustomLabel> Bind::*label) {
        // The label is passed as a pointer to a member of the form's bind class, so one template
        // serves different forms. The form is left open afterwards.
        const Ref<Form> form = Lauch::UI->OpenUIForm<Form>();
        Play(0.5s);
        return std::string(((*form->BindComponent).*label)->Text());
    }

    // Adds just the experience that is still missing: with 4 of 10 gathered it adds 6. That ends
    // the current level without carrying anything into the next.
    static void GainLevel() {
        World().LevelInfo->AddBuildExp(World().LevelInfo->UpgradeExp() - World().LevelInfo->Exp->Value());
    }

    // Without the popups.
    void StartAtLevel(int level) {
        while (World().LevelInfo->Level->Value() < level) GainLevel();
        // The levels gained above leave popups and pauses pending, and the restart sheds them
        // while the level is kept. The game may then welcome the player back with the offline
        // reward, which would lie over the HUD, so that form is closed next.
        Restart();
        DismissOfflineReward();
    }

    void DismissOfflineReward() {
        Lauch::UI->CloseUIForm<UIOfflineReward>();
        Play(0.5s);
    }

    // The wait gives forms time to open or close and a popup or guide that follows time to appear,
    // so the next check sees a settled screen.
    void TapAndWait(std::string_view button) {
        Tap(button);
        Play(1.5s);
    }
};

// A pause is counted for each popup still due, not for the one on the screen: two levels make 2 at
// once, before either popup has been shown. The popups then come in order, 2 before 3, and the
// guide's button can be tapped after the last has closed.
TEST_F(Hud, EachLevelGetsOnePopupAndOnePauseAndThenThePointer) {
    EXPECT_FALSE(Game().CanTap("bn_shop"));
    GainLevel();
    // Adding nothing right after a level was gained must not announce that level again; otherwise
    // the count below would be 3.
    World().LevelInfo->AddBuildExp(0);
    Frames(2);
    GainLevel();
    Frames(2);
    EXPECT_EQ(Pauses(), 2);
    EXPECT_TRUE(Game().CanTap("bn_shop"));

    Play(1.5s);
    EXPECT_EQ(PopupLevel(), "2");
    TapAndWait("btn_get");
    EXPECT_EQ(PopupLevel(), "3");
    EXPECT_FALSE(Game().CanTap("btn_Guide"));
    Lauch::Advertising->InterstitialAD->CanPassInfo->SetValue(true);
    EXPECT_FALSE(Bind().ObjBtnNoAds->IsActiveSelf());
    TapAndWait("btn_close");
    EXPECT_EQ(Pauses(), 0);
    TapAndWait("btn_Guide");
    EXPECT_TRUE(Lauch::UI->GetUIForm<UILevelReward>());
}

// Opening the map gives back the pause held for the popup of level 5, and returning takes it
// again. If the pause were kept, the count would still be 1 on the map.
TEST_F(Hud, APopupThatIsDueWaitsOutATripToTheMap) {
    StartAtLevel(4);
    GainLevel();
    Frames(2);
    TapAndWait("btn_Map");
    EXPECT_EQ(Pauses(), 0);
    EXPECT_EQ(PopupLevel(), "none");
    TapAndWait("Close");
    Play(0.5s);
    EXPECT_EQ(PopupLevel(), "5");
    EXPECT_EQ(Pauses(), 1);
}

TEST_F(Hud, TimersCountDownAndStopAtZero) {
    StartAtLevel(11);
    Lauch::World->DeliveryManager->DebugStartDelivery();
    // 3909.5 seconds are 1 hour, 5 minutes and 9.5 seconds. The label has no hours, so it reads
    // 05:09. The extra half second keeps the frame played below from tipping the text to 05:08;
    // the 123.5 of the robots does the same for 02m 03s.
    Lauch::Buff->AddBuffTime(BuffType::Speed, 3909.5f);
    World().ClearBotManager->AddOnceTime(123.5f);
    Frames();
    EXPECT_EQ(Bind().UIMainLevelBind->lb_exp->Text(), "MAX");
    EXPECT_EQ(Bind().PlayerMoveSpeed->lb_BuffTime->Text(), "05:09");
    EXPECT_EQ(Bind().UIMainCleanerBind->lb_leftTime->Text(), "02m 03s");
    const CustomLabel& delivery = *Bind().DeliveryButton->GetComponent<UIMainDeliveryBind>()->lb_leftTime;
    // The round lasts two days, and the frame already played has taken it just below that, hence
    // 23h 59m and not 02d 00h 00m.
    EXPECT_EQ(delivery.Text(), "01d 23h 59m");

    // Three days go past the end of all three timers at once. The delivery label has to stop at
    // zero instead of counting on below it, while the buff and the robot button go away.
    Game().WallClock().Now += 3 * TicksPerDay;
    Frames();
    EXPECT_EQ(delivery.Text(), "00d 00h 00m");
    EXPECT_FALSE(Bind().PlayerMoveSpeed->Node().IsActiveSelf());
    EXPECT_FALSE(Game().CanTap("btn_ClearBot"));
}

// Each field of a countdown in turn takes its widest value, the others kept: the widest text the timer can show.
struct Countdown {
    std::string (*Text)(Ticks);
    std::vector<std::pair<Ticks, int>> Fields;

    // Fields are settled one after another, which takes 60 + 60 trials for minutes and seconds
    // instead of 3600. If 48 turns out to be the widest minute, the span becomes 48 minutes and
    // the seconds are tried on top of it. This relies on the width of one field not depending on
    // the digits of another. The label is left with the last text tried, not the widest.
    std::string Widest(Label& label) const {
        Ticks span = 0;
        for (const auto& [unit, count] : Fields) {
            Ticks widest = 0;
            // Below any real width, so that n = 0 is taken first. On a tie the smaller value
            // stays.
            float width = -1;
            for (int n = 0; n < count; ++n) {
                label.Text = Text(span + n * unit);
                if (label.PreferredWidth() > width)
                    std::tie(width, widest) = std::pair(label.PreferredWidth(), n * unit);
            }
            span += widest;
        }
        return Text(span);
    }
};

// Rectangles of different nodes can be compared only after this step, as each local rectangle is
// relative to its own node.
Rect OnScreen(const SceneObject& object, const Rect& local) {
    return local.Bounds(object.WorldMatrix());
}

// The area that the words take up, not the box of the label. It is placed around the middle of the
// box, so it fits centred text; a label aligned to a side would be reported in the wrong place.
Rect Inked(const Label& label) {
    return OnScreen(label.Node(), Rect::Around(label.Transform().LocalRect().Center(), label.Layout().RenderedSize()));
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

class HudTimers : public Hud, public testing::WithParamInterface<const char*> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the locale is in the settings by
    // then.
    HudTimers() { m_Settings.Locale = GetParam(); }
};

TEST_P(HudTimers, FitTheirButtonsOnOneLineAtTheirLongest) {
    // As on a busy screen: the columns are laid out with these buttons shown.
    StartAtLevel(11);
    Lauch::World->DeliveryManager->DebugStartDelivery();
    World().ClearBotManager->AddOnceTime(60);
    // The length of these times does not matter, as the texts are replaced below; they are there
    // to bring the buttons up.
    for (const BuffType buff : {BuffType::Speed, BuffType::Capacity, BuffType::HireSpeed, BuffType::HireCapity}) {
        Lauch::Buff->AddBuffTime(buff, 60);
    }
    Frames();
    const Countdown daysHoursMinutes{DaysHoursMinutesText,
                                     {{TicksPerDay, 100}, {TicksPerHour, 24}, {TicksPerMinute, 60}}};
    const Countdown minutesSeconds{MinutesSecondsText, {{TicksPerMinute, 60}, {TicksPerSecond, 60}}};
    const Countdown buff{MinutesColonSecondsText, {{TicksPerMinute, 60}, {TicksPerSecond, 60}}};
    const UIMainBind& hud = Bind();
    const std::pair<Ref<CustomLabel>, const Countdown*> timers[] = {
        {hud.DeliveryButton->GetComponent<UIMainDeliveryBind>()->lb_leftTime, &daysHoursMinutes},
        {hud.SpecialOrder->lb_leftTime, &minutesSeconds},
        {hud.UIMainCleanerBind->lb_leftTime, &minutesSeconds},
        {hud.PlayerMoveSpeed->lb_BuffTime, &buff},
        {hud.PlayerCapacity->lb_BuffTime, &buff},
        {hud.HireMoveSpeed->lb_BuffTime, &buff},
        {hud.HireCapacity->lb_BuffTime, &buff},
        {hud.EatSpeed->lb_BuffTime, &buff},
    };
    const SceneObject& form = Lauch::UI->GetUIForm<UIMain>()->Node();
    const Rect screen = OnScreen(form, form.GetComponent<RectTransform>()->LocalRect());
    for (const auto& [timer, countdown] : timers) {
        Label& label = *timer->Node().GetComponent<Label>();
        const std::string text = countdown->Widest(label);
        // Set again because the search ended on another candidate. No frame is played from here to
        // the checks, so the game can not write its own time over it.
        label.Text = text;
        const SceneObject& button = *label.Node().Parent();
        const Rect ink = Inked(label);
        // Both checks are needed: a text can keep to one line and still stick out of its box, or
        // fit the width by wrapping.
        EXPECT_EQ(label.Layout().LineCount(), 1) << text;
        EXPECT_LE(label.RenderedWidth(), label.Transform().Width()) << text;
        // The part inside the screen equals the whole only if nothing lies outside.
        EXPECT_EQ(ink.Intersection(screen), ink) << text;
        const SceneObject& icon = *button.Find("Icon");
        EXPECT_FALSE(Overlap(ink, OnScreen(icon, icon.GetComponent<RectTransform>()->LocalRect()))) << text;
        // A button may lack a caption, but an icon is required: it is dereferenced above without a
        // check.
        if (const Ref<SceneObject> caption = button.Find("Caption")) {
            EXPECT_FALSE(Overlap(ink, Inked(*caption->GetComponent<Label>()))) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(English, HudTimers, testing::Values("en"));
INSTANTIATE_TEST_SUITE_P(Chinese, HudTimers, testing::Values("zh_CN"));

TEST_F(Hud, AfterTheClockWentBackAYearNoTimerShowsMoreThanItsRound) {
    StartAtLevel(11);
    Lauch::World->DeliveryManager->DebugStartDelivery();
    Lauch::World->ChallengeManager->DebugStartChallenge();
    Lauch::World->RankChallengeManager->StartRankChallenge();
    TimeFreeInfo& gifts = *Lauch::World->TimeFreeInfo;
    gifts.GetReward(*gifts.TimeFreeRewardInfoList[0]);
    Lauch::Buff->AddBuffTime(BuffType::Speed, 300);
    World().ClearBotManager->AddOnceTime();
    // A delivery that ends in two days now lies 367 days ahead, and the label must hold at 02d 00h
    // 00m. A year is a whole number of hours, so the minutes and seconds of the buff do not
    // change: 300 seconds less a frame still read 04:59.
    Game().WallClock().Now -= 365 * TicksPerDay;
    Frames();

    // The list is scrolled to position 0 and given a few frames before the panel is looked up. If
    // there is none, the returned text fails the comparison instead of indexing an empty list.
    const auto storeGift = [&] {
        Lauch::UI->OpenUIForm<UIStore>();
        Play(0.5s);
        Lauch::UI->GetUIForm<UIStore>()->BindComponent->ScrollList->ScrollRect->SetVerticalNormalizedPosition(0);
        Frames(3);
        const auto panels = Lauch::UI->GetUIForm<UIStore>()->Node().GetComponentsInChildren<UIStore_TimeFreeBind>();
        return panels.empty() ? "no panel" : std::string(panels[0]->TXT_LeftTime->Text());
    };
    // The buffs and the robots count to their saved ends, which the clock has not caught up with; their labels show
    // only minutes and seconds. The rounds show no more than they last.
    const std::pair<std::function<std::string()>, std::string> timers[] = {
        {[&] { return std::string(Bind().PlayerMoveSpeed->lb_BuffTime->Text()); }, "04:59"},
        {[&] { return std::string(Bind().UIMainCleanerBind->lb_leftTime->Text()); }, "02m 59s"},
        {[&] { return std::string(Bind().DeliveryButton->GetComponent<UIMainDeliveryBind>()->lb_leftTime->Text()); },
         "02d 00h 00m"},
        {[&] { return Shown<UIDelivery>(&UIDeliveryBind::lb_leftTime); }, "02d 00h 00m"},
        {[&] { return Shown<UIChallenge>(&UIChallengeBind::lb_LeftTime); }, "01d 00h 00m"},
        {[&] { return Shown<UIRankChallenge>(&UIRankChallengeBind::lb_LeftTime); }, "01d 00h 00m"},
        {storeGift, "20:00:00"},
    };
    // The order of the table matters: opening a form plays half a second, so the two labels that
    // show seconds are read before any form is opened. The capped rounds do not change by that.
    for (const auto& [shown, expected] : timers) EXPECT_EQ(shown(), expected);
}

TEST_F(Hud, RightHandButtonsShowTheirCountsOverTheirNames) {
    StartAtLevel(11);
    Lauch::World->ChallengeManager->DebugStartChallenge();
    Lauch::World->ChallengeManager->DebugAddIntegral(3);
    Lauch::World->RankChallengeManager->StartRankChallenge();
    Lauch::World->RankChallengeManager->RankChallengeInfo->ClientPlayerRankInfo->RankIntegralInfo->SetValue(450);
    Frames();
    // Both paths must exist under the button, as the result of Find is not checked.
    const auto label = [](const Ref<SceneObject>& button, std::string_view path) {
        return std::string(button->Find(path)->GetComponent<CustomLabel>()->Text());
    };
    EXPECT_EQ(label(Bind().ChallengeButton, "Text"), "3");
    EXPECT_EQ(label(Bind().ChallengeButton, "Caption"), "Challenge");
    EXPECT_EQ(label(Bind().RankChallengeButton, "Text"), "450");
    EXPECT_EQ(label(Bind().RankChallengeButton, "Caption"), "Ranking");
}

TEST_F(Hud, SettingsAreDrawnAndKept) {
    TapAndWait("btn_setting");
    const UISettingBind& form = *Lauch::UI->GetUIForm<UISetting>()->BindComponent;
    Tap("Btn_Sound");
    EXPECT_TRUE(form.Sound_off->IsActiveSelf() && !form.Sound_on->IsActiveSelf());
    EXPECT_TRUE(form.Vibration_on->IsActiveSelf());
    // The form's bind belongs to the run before the restart, so from here on the settings
    // themselves are asked. Vibration was not touched and must come back still on.
    Restart();
    EXPECT_FALSE(Lauch::SystemSet->IsSound());
    EXPECT_TRUE(Lauch::SystemSet->Vibration());
}

TEST_F(Hud, EitherAnswerClosesTheRatingForm) {
    for (const char* answer : {"btnNo", "btnYes"}) {
        Lauch::UI->OpenUIForm("Win_RateWindow");
        Play(0.5s);
        TapAndWait(answer);
        EXPECT_FALSE(Lauch::UI->GetUIForm<Win_RateWindow>()) << answer;
    }
}

using WorldMap = Hud;

TEST_F(WorldMap, LeadsToTheSecondWorldAndBack) {
    StartAtLevel(11);
    // The game starts in world 1, so this order goes there and back.
    for (const int worldID : {2, 1}) {
        TapAndWait("btn_Map");
        TapAndWait(Format("btn_World{0}", worldID));
        // An assertion, because the lines below need the new world's HUD. The wait ends as soon as
        // it is there, after 3 seconds at the latest.
        ASSERT_TRUE(PlayUntil([] { return bool(Lauch::UI->GetUIForm<UIMain>()); }, 3s));
        DismissOfflineReward();
        EXPECT_EQ(World().WorldID, worldID);
        EXPECT_EQ(WorldEntity::Current()->Data->WorldID, worldID);
        EXPECT_TRUE(Camera::Main());
        EXPECT_FALSE(Lauch::Entity->GetEntity<WorldMapEntity>());
    }
}

TEST_F(WorldMap, IsPointedAtAndRefusesALockedWorldAndKeepsTheDragInBounds) {
    StartAtLevel(3);
    // The fourth level is gained after the restart, so its popup does come up, and closing it lets
    // the guide lead to the map. At this level world 2 is refused, and a form with its condition
    // opens instead.
    GainLevel();
    Play(1.6s);
    Lauch::Advertising->InterstitialAD->CanPassInfo->SetValue(true);
    TapAndWait("btn_close");
    TapAndWait("btn_Guide");
    TapAndWait("btn_World2");
    EXPECT_TRUE(Lauch::UI->GetUIForm<UINewStoreCondition>());
    TapAndWait("btn_Ok");

    const auto& clamp =
        *Lauch::Entity->GetEntity<WorldMapEntity>()->Node().GetComponent<CameraPositionClampComponent>();
    // The finger goes right and down, which moves the camera left and up. Three drags of 680 by
    // 800 add up to more than the way to the corner, where the clamp has to hold it.
    for (int drag = 0; drag < 3; ++drag) {
        Game().Press({20, 200});
        Game().Move({300, 600});
        Game().Move({700, 1000});
        Game().Release();
    }
    EXPECT_EQ(Vec2(clamp.m_Camera->Node().LocalPosition()), Vec2(clamp.MinX, clamp.MaxY));
}

TEST_F(WorldMap, AFingerThatWasDownBeforeItOpenedDragsItFromWhereItIs) {
    // Read from the template, so that it does not depend on anything the open map has done to its
    // camera.
    const Vec3 home =
        Engine::Current().Content().Prototype("templates/map/world_map").FindBelow("Camera")->LocalPosition();
    Game().Press({375, 900});
    // Requested directly because the finger is already down and can not tap the button. The map
    // must not take the place of the old press as a drag: the camera stays at home until the
    // finger moves, and then goes up only, by a move straight down.
    ProcedureWorldTransition::RequestMap();
    Play(1.5s);
    const SceneObject& eye = *Lauch::Entity->GetEntity<WorldMapEntity>()->Node().FindBelow("Camera");
    EXPECT_EQ(eye.LocalPosition(), home);
    Game().Move({375, 1000});
    Game().Release();
    EXPECT_EQ(eye.LocalPosition().x, home.x);
    EXPECT_GT(eye.LocalPosition().y, home.y);
    EXPECT_EQ(eye.LocalPosition().z, home.z);
}

TEST_F(WorldMap, ShowsTheWorldsMoneyRoundedByTheShortForm) {
    ProcedureWorldTransition::RequestMap();
    Play(1.5s);
    for (const auto& [gold, shown] : {std::pair(999.9, "999.9"), {1125.7, "1.13K"}, {7.0, "7"}}) {
        // Adds the difference, so the balance becomes exactly the wanted sum: from 999.9 to 1125.7
        // it adds 125.8. From 1000 on the short form is used, and 1.1257 thousand is rounded to
        // 1.13K.
        World().GoldData->AddCount(gold - Gold());
        // No frame is played before the label is read, so opening the form again has to refresh it
        // at once.
        Lauch::UI->OpenUIForm<UIMap>();
        EXPECT_EQ(Lauch::UI->GetUIForm<UIMap>()->BindComponent->lb_money->Text(), shown) << gold;
    }
}

TEST_F(WorldMap, RepeatedAndPointlessRequestsLeaveTheWorldStanding) {
    // Held across both passes to tell whether the same data object survives; a world that was
    // rebuilt would have replaced it.
    const Ref<WorldData> shown = WorldEntity::Current()->Data;
    const support::ExpectedErrors errors{"TransitionAction 错误"};
    for (const int worldID : {1, 11}) {
        ProcedureWorldTransition::RequestMap();
        // The second request comes before any frame has handled the first, and the two must open
        // one usable map.
        ProcedureWorldTransition::RequestMap();
        Play(1.5s);
        EXPECT_TRUE(Lauch::UI->GetUIForm<UIMap>());
        ProcedureWorldTransition::RequestWorld(worldID);
        Play(1.5s);
        EXPECT_TRUE(Game().CanTap("btn_setting"));
        EXPECT_TRUE(shown);
    }
}

class GuidanceLine : public Hud, public testing::WithParamInterface<const char*> {
protected:
    GuidanceLine() { m_Settings.Locale = GetParam(); }
};

// The line at the top lies on a pill fitted to its words, so that it reads over a busy floor; the longest of the
// guide's lines keeps it clear of the buttons down the sides, and a line without words shows no pill.
TEST_P(GuidanceLine, LiesOnAPillFittedToItsWordsAndClearOfTheButtons) {
    StartAtLevel(11);
    Frames();
    // Only the tips added here are shown.
    while (const Ref<GuideUIEntity> guide = Lauch::Entity->GetEntity<GuideUIEntity>())
        Lauch::Entity->HideEntity(*guide);
    Frames();
    UIGuideTip& tip = *Lauch::UI->GetUIForm<UIGuideTip>();
    const SceneObject& form = tip.Node();
    const Label& line = *form.FindBelow("Text")->GetComponent<Label>();
    const SceneObject& pill = *form.FindBelow("Backing");
    const auto pillOnScreen = [&] { return OnScreen(pill, pill.GetComponent<RectTransform>()->LocalRect()); };
    // Measured once, before the tips, so the buttons are taken to stay where they are during the
    // loop.
    std::vector<Rect> buttons;
    for (const Ref<Button>& button : Lauch::UI->GetUIForm<UIMain>()->Node().GetComponentsInChildren<Button>())
        buttons.push_back(OnScreen(button->Node(), button->Transform().LocalRect()));
    // Guards against a pass for want of buttons to compare with; the same is done for the keys
    // below.
    ASSERT_GT(buttons.size(), 6u);

    std::set<std::string> keys;
    // The callback never accepts a row, so the search visits the whole table. The set drops
    // repeated names, and blank ones are left out.
    Lauch::DataTable->FindRow<GameEventConfigInfo>([&](const GameEventConfigInfo& step) {
        if (!step.GameEventName.empty()) keys.insert(step.GameEventName);
        return false;
    });
    ASSERT_GT(keys.size(), 10u);
    for (const std::string& key : keys) {
        GuideTipData* data = GuideTipData::Create(key, Vec3(0));
        tip.AddMessage(data);
        Frames();
        // Stops the test if another tip holds the line, since the measurements below would then
        // belong to other words.
        ASSERT_EQ(line.Text, Lauch::Localization->GetString(key));
        EXPECT_TRUE(pill.IsActiveInHierarchy()) << key;
        const Rect words = Inked(line), under = pillOnScreen();
        EXPECT_EQ(under.Intersection(words), words) << key;
        for (const Rect& button : buttons) EXPECT_FALSE(Overlap(under, button)) << key;
        // The tip has to let go of the data before it returns to the pool, where it may be handed
        // out again for the next key.
        tip.RemoveMessage(data);
        ReferencePool::Release(data);
    }
    // The line and its pill change when a frame is played, not when the last message is removed.
    Frames();
    EXPECT_EQ(line.Text, "");
    EXPECT_FALSE(pill.IsActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(English, GuidanceLine, testing::Values("en"));
INSTANTIATE_TEST_SUITE_P(Chinese, GuidanceLine, testing::Values("zh_CN"));

}  // namespace
}  // namespace game
