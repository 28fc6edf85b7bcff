#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/CharacterController.h"
#include "game/common/GameEvents.h"
#include "game/common/camera/DataControlCamera.h"
#include "support/ServiceTest.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/level/UIModuleLevelChoose.h"
#include "world/money/MoneyKuangChild.h"
#include "world/stations/DoorEntityChild.h"
#include "world/views/ProgressUIChild.h"

namespace game {

class PadTest : public ServiceTest {
protected:
    static DoorEntityChild& Door() { return Station<DoorEntityChild>(); }
    static GameEventInfo& UnlockStep(ModuleType station) {
        return *World().FirstGameEvent(GameEventType::Unlock, station);
    }

    void CollectStartingMoney() {
        StandAt(WorldEntity::Current()->BindComponent->InitMoney->Node());
        ASSERT_TRUE(PlayUntil([] { return UnlockStep(ModuleType::Door).IsRunning(); }, 10s));
        Play(2s);
    }

    // Starts the step of the desk's first level, with nothing before it left to do.
    LevelProgressUIChild& OfferDeskLevel() {
        Build(ModuleType::CashierDesk);
        World()
            .GameEventFor(GameEventType::Level, ModuleType::CashierDesk, 1)
            ->CurrentPrgress->SetValue(GameEventProgress::Start);
        Reopen();
        return *Desk().GetEntityChild<LevelProgressUIChild>();
    }
};

TEST_F(PadTest, TakesWhatTheWalletHoldsAndRemembersItAfterARestart) {
    CollectStartingMoney();
    const double price = Door().UnlockInfo().GetUnlockCost();
    World().GoldData->SetCount(price - 7);
    StandAt(Door().UnlockUINode());
    Play(3s);
    EXPECT_EQ(Gold(), 0);

    Reopen();
    EXPECT_FALSE(Door().UnlockInfo().IsUnlocked());
    EXPECT_EQ(Door().GetEntityChild<UnlockProgressUIChild>()->RemainingCost(), 7);
    World().GoldData->SetCount(10);
    StandAt(Door().UnlockUINode());
    EXPECT_TRUE(PlayUntil([] { return UnlockStep(ModuleType::Door).IsFinished(); }, 5s));
    EXPECT_EQ(Gold(), 3);
}

// Wherever the feet stand on the face, up to its corners, the pad takes all it can and goes on taking while the
// player stands still.
TEST_F(PadTest, TakesTheWalletFromAPlayerStandingAnywhereOnItsFace) {
    CollectStartingMoney();
    SceneObject& pad = Door().UnlockUINode();
    const std::array<Vec3, 4> face = pad.Find("Face")->GetComponent<RectTransform>()->WorldCorners();
    const Vec3 middle = (face[0] + face[2]) / 2.0f;
    const double price = Door().UnlockInfo().GetUnlockCost();
    for (const Vec2& at : {Vec2(0), Vec2(0.9f, 0), Vec2(-0.9f, 0), Vec2(0, 0.9f), Vec2(0, -0.9f), Vec2(0.9f, 0.9f),
                           Vec2(-0.9f, 0.9f), Vec2(0.9f, -0.9f), Vec2(-0.9f, -0.9f)}) {
        Player().Node().SetPosition(Vec3(0, -50, 0));
        Play(200ms);
        Door().UnlockInfo().GetGold->SetValue(0);
        World().GoldData->SetCount(price - 1);
        const Vec3 across = (face[3] - face[0]) / 2.0f;
        const Vec3 along = (face[1] - face[0]) / 2.0f;
        Player().Node().SetPosition((middle + across * at.x + along * at.y) * Vec3(1, 0, 1));
        Play(10s);
        EXPECT_EQ(Gold(), 0) << at.x << ", " << at.y;
        EXPECT_EQ(Door().GetEntityChild<UnlockProgressUIChild>()->RemainingCost(), 1) << at.x << ", " << at.y;
    }
}

TEST_F(PadTest, WithNothingLeftToPayCompletesOnAnEmptyWalletAndShrinksBack) {
    CollectStartingMoney();
    SceneObject& pad = Door().UnlockUINode();
    const Vec3 size = pad.LocalScale();
    Door().UnlockInfo().GetGold->SetValue(Door().UnlockInfo().GetUnlockCost());
    World().GoldData->SetCount(0);
    StandAt(pad);
    EXPECT_TRUE(PlayUntil([] { return Door().UnlockInfo().IsUnlocked(); }, 3s));
    Frames(2);
    EXPECT_EQ(pad.LocalScale(), size);
}

TEST_F(PadTest, AnAdPaysForOneLevelAndNoMoneyIsTakenMeanwhile) {
    LevelProgressUIChild& pad = OfferDeskLevel();
    ASSERT_TRUE(PlayUntil([&] { return pad.IsAdOffered(); }, 600s));
    World().GoldData->SetCount(1000);
    StandAt(Desk().LevelUINode());
    ASSERT_TRUE(PlayUntil([&] { return Game().CanTap("AdClose"); }, 5s));
    Play(3500ms);
    if (Game().CanTap("AdClose")) Tap("AdClose");
    Play(3s);
    EXPECT_EQ(Desk().LevelInfo().Level(), 1);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_FALSE(Game().CanTap("AdClose"));
}

TEST_F(PadTest, AChoiceThatWasClosedUntouchedHasAButtonNearItsStation) {
    OfferDeskLevel();
    const SceneObject& button = *Desk().BindComponent->LevelModuleChangeUI;
    StandAt(*Desk().Root);
    Frames(2);
    EXPECT_FALSE(button.IsActiveSelf());

    Desk().LevelInfo().UpLevel();
    Play(1s);
    Lauch::UI->CloseUIForm<UIModuleLevelChoose>();
    Play(1s);
    EXPECT_TRUE(button.IsActiveSelf());
    StandAt(*WorldEntity::Current()->BindComponent->ClientSpawnUnmanage);
    Frames(2);
    EXPECT_FALSE(button.IsActiveSelf());
}

// The buyer stands where the station appears: in the middle of a table, or against an oven's front.
TEST_F(PadTest, WhatIsBuiltOverThePlayerPutsItOnClearFloorThatItCanNotLeaveForTheStation) {
    OpenForBusiness();
    const auto second = [](auto& view) { return view.Data->ModuleID == 2; };
    UnlockStationView* const stations[] = {WorldEntity::Current()->GetEntityChild<DiningTableEntityChild>(second).Get(),
                                           WorldEntity::Current()->GetEntityChild<ProduceEntityChild>(second).Get()};
    CharacterController& body = *Player().Node().GetComponent<CharacterController>();
    ClientControlData& joystick = *Lauch::TouchScreen->ClientControlData;
    for (UnlockStationView* station : stations) {
        const Vec3 paid = station->UnlockUINode().Position() * Vec3(1, 0, 1);
        Player().Node().SetPosition(paid);
        station->UnlockInfo().Unlock();
        Play(1s);
        const Vec3 put = Player().Node().Position();
        EXPECT_EQ(body.ClearPlace(), put);
        EXPECT_GT(glm::distance(put, paid), 0.25f);
        EXPECT_LT(glm::distance(put, paid), 1.5f);

        ASSERT_TRUE(PlayUntil([] { return Lauch::Cinema->CanMove(); }, 10s));
        joystick.SetPlayerInput(Normalized(OnFloor(station->Root->Position() - put)));
        Play(1s);
        joystick.SetPlayerInput(Vec2(0));
        EXPECT_LT(glm::distance(Player().Node().Position(), put), 0.1f);
        EXPECT_EQ(body.ClearPlace(), Player().Node().Position());
    }
}

// The move to clear floor wins over the joystick: one who keeps pushing towards a chair ends beside the table.
TEST_F(PadTest, APlayerWhoKeepsSteeringWhileATableIsBuiltOverItEndsOnClearFloor) {
    OpenForBusiness();
    DiningTableEntityChild& table = *WorldEntity::Current()->GetEntityChild<DiningTableEntityChild>(
        [](const DiningTableEntityChild& view) { return view.Data->ModuleID == 2; });
    CharacterController& body = *Player().Node().GetComponent<CharacterController>();
    ClientControlData& joystick = *Lauch::TouchScreen->ClientControlData;
    const Vec3 paid = table.UnlockUINode().Position() * Vec3(1, 0, 1);
    Player().Node().SetPosition(paid);
    joystick.SetPlayerInput(Normalized(OnFloor(table.BindComponent->SeatList.back()->Position() - paid)));
    table.UnlockInfo().Unlock();
    for (int i = 0; i < 20; ++i) {
        Play(100ms);
        if (!Tween::IsRunningOn(Player().Node())) {
            EXPECT_EQ(body.ClearPlace(), Player().Node().Position()) << i;
        }
    }
    joystick.SetPlayerInput(Vec2(0));
    EXPECT_EQ(body.ClearPlace(), Player().Node().Position());
}

TEST_F(PadTest, AnOrnamentThatALevelRevealsUnderThePlayerPutsItBeside) {
    Build(ModuleType::Area, 2);
    Reopen();
    SceneObject& jukebox = *WorldEntity::Current()->BindComponent->Decorate_Level5Show;
    StandAt(jukebox);
    Lauch::Event->FireNow({}, ShowDecorateEventArg::Create(5));
    ASSERT_TRUE(PlayUntil([&] { return jukebox.IsActiveSelf(); }, 10s));
    Play(1s);
    const Vec3 put = Player().Node().Position();
    EXPECT_EQ(Player().Node().GetComponent<CharacterController>()->ClearPlace(), put);
    EXPECT_LT(glm::distance(put, jukebox.Position()), 2);
}

TEST_F(PadTest, APileKeepsItsMoneyOverARestartUntilThePlayerCollectsIt) {
    OpenForBusiness();
    ServeNextGuest();
    const double takings = Desk().moneyKuangChild->Gold();
    ASSERT_GT(takings, 0);

    Reopen();
    EXPECT_TRUE(World().FirstGameEvent(GameEventType::GetItem, ModuleType::Produce)->IsRunning());
    const double before = Gold();
    StandAt(*Desk().moneyKuangChild->Root);
    Play(2s);
    EXPECT_EQ(Gold(), before + takings);
    EXPECT_EQ(Desk().moneyKuangChild->Gold(), 0);
}

}  // namespace game
