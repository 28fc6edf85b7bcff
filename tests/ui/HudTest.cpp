#include "engine/scene/Camera.h"
#include "game/shell/DataSystem.h"
#include "game/shell/map/WorldMapEntity.h"
#include "game/shell/procedures/MapProcedures.h"
#include "monetization/AdvertisingInterstitial.h"
#include "monetization/DataAdvertising.h"
#include "progression/buffs/DataBuff.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/delivery/DeliveryManager.h"
#include "progression/rank/PlayerRankInfo.h"
#include "progression/rank/RankChallengeInfo.h"
#include "progression/rank/RankChallengeManager.h"
#include "progression/robots/ClearBotManager.h"
#include "support/GameTest.h"
#include "support/Log.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/hud/UIMain.h"
#include "ui/level/UILevel.h"
#include "ui/level/UILevelReward.h"
#include "ui/map/UIMap.h"
#include "ui/rewards/UIOfflineReward.h"
#include "ui/settings/UISetting.h"
#include "ui/settings/Win_RateWindow.h"
#include "world/WorldEntity.h"
#include "world/model/LevelInfo.h"
#include "world/scene/CameraPositionClampComponent.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class Hud : public support::GameTest {
protected:
    static UIMainBind& Bind() { return *Lauch::UI->GetUIForm<UIMain>()->BindComponent; }
    static int Pauses() { return WorldEntity::Current()->paushCount; }

    static std::string PopupLevel() {
        const Ref<UILevel> popup = Lauch::UI->GetUIForm<UILevel>();
        return popup ? std::string(popup->BindComponent->lb_Level->Text()) : "none";
    }

    static void GainLevel() {
        World().LevelInfo->AddBuildExp(World().LevelInfo->UpgradeExp() - World().LevelInfo->Exp->Value());
    }

    // Without the popups.
    void StartAtLevel(int level) {
        while (World().LevelInfo->Level->Value() < level) GainLevel();
        Restart();
        DismissOfflineReward();
    }

    void DismissOfflineReward() {
        Lauch::UI->CloseUIForm<UIOfflineReward>();
        Play(0.5s);
    }

    void TapAndWait(std::string_view button) {
        Tap(button);
        Play(1.5s);
    }
};

TEST_F(Hud, EachLevelGetsOnePopupAndOnePauseAndThenThePointer) {
    EXPECT_FALSE(Game().CanTap("bn_shop"));
    GainLevel();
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
    Lauch::Buff->AddBuffTime(BuffType::Speed, 3909.5f);
    World().ClearBotManager->AddOnceTime(123.5f);
    Frames();
    EXPECT_EQ(Bind().UIMainLevelBind->lb_exp->Text(), "MAX");
    EXPECT_EQ(Bind().PlayerMoveSpeed->lb_BuffTime->Text(), "05:09");
    EXPECT_EQ(Bind().UIMainCleanerBind->lb_leftTime->Text(), "02m 03s");
    const CustomLabel& delivery = *Bind().DeliveryButton->GetComponent<UIMainDeliveryBind>()->lb_leftTime;
    EXPECT_EQ(delivery.Text(), "01d 23h 59m");

    Game().WallClock().Now += 3 * TicksPerDay;
    Frames();
    EXPECT_EQ(delivery.Text(), "00d 00h 00m");
    EXPECT_FALSE(Bind().PlayerMoveSpeed->Node().IsActiveSelf());
    EXPECT_FALSE(Game().CanTap("btn_ClearBot"));
}

TEST_F(Hud, RightHandButtonsShowTheirCountsOverTheirNames) {
    StartAtLevel(11);
    Lauch::World->ChallengeManager->DebugStartChallenge();
    Lauch::World->ChallengeManager->DebugAddIntegral(3);
    Lauch::World->RankChallengeManager->StartRankChallenge();
    Lauch::World->RankChallengeManager->RankChallengeInfo->ClientPlayerRankInfo->RankIntegralInfo->SetValue(450);
    Frames();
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
    for (const int worldID : {2, 1}) {
        TapAndWait("btn_Map");
        TapAndWait(Format("btn_World{0}", worldID));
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
    for (int drag = 0; drag < 3; ++drag) {
        Game().Press({20, 200});
        Game().Move({300, 600});
        Game().Move({700, 1000});
        Game().Release();
    }
    EXPECT_EQ(Vec2(clamp.m_Camera->Node().LocalPosition()), Vec2(clamp.MinX, clamp.MaxY));
}

TEST_F(WorldMap, AFingerThatWasDownBeforeItOpenedDragsItFromWhereItIs) {
    const Vec3 home =
        Engine::Current().Content().Prototype("templates/map/world_map").FindBelow("Camera")->LocalPosition();
    Game().Press({375, 900});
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

TEST_F(WorldMap, RepeatedAndPointlessRequestsLeaveTheWorldStanding) {
    const Ref<WorldData> shown = WorldEntity::Current()->Data;
    const support::ExpectedErrors errors{"TransitionAction 错误"};
    for (const int worldID : {1, 11}) {
        ProcedureWorldTransition::RequestMap();
        ProcedureWorldTransition::RequestMap();
        Play(1.5s);
        EXPECT_TRUE(Lauch::UI->GetUIForm<UIMap>());
        ProcedureWorldTransition::RequestWorld(worldID);
        Play(1.5s);
        EXPECT_TRUE(Game().CanTap("btn_setting"));
        EXPECT_TRUE(shown);
    }
}

}  // namespace
}  // namespace game
