#include <functional>
#include <limits>

#include "engine/animation/Tween.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Time.h"
#include "game/common/GameEvents.h"
#include "game/common/camera/DataControlCamera.h"
#include "monetization/DataAdvertising.h"
#include "support/ServiceTest.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIDiamondGuide.h"
#include "ui/level/UIModuleLevelChoose.h"
#include "ui/rewards/UIRest.h"
#include "ui/store/UINoAds.h"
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

    // Whether the pad takes the wallet from a player whose feet stand that far beyond the edge of its face, on a line
    // from its middle along `way` over the floor.
    bool PaysFromBeyond(SceneObject& pad, const Vec3& way, float beyond) {
        // Off it, a pad that was stood on shrinks back to its size at rest.
        Player().Node().SetPosition(Vec3(0, -50, 0));
        Play(500ms);
        const std::array<Vec3, 4> face = pad.Find("Face")->GetComponent<RectTransform>()->WorldCorners();
        const Vec3 middle = (face[0] + face[2]) / 2.0f * Vec3(1, 0, 1);
        // Where the line leaves the face.
        float edge = std::numeric_limits<float>::max();
        for (const Vec3& side : {face[1] - face[0], face[3] - face[0]})
            edge = std::min(edge, glm::length(side) / 2 / std::abs(glm::dot(Normalized(side), way)));
        World().GoldData->SetCount(5);
        Player().Node().SetPosition(middle + way * (edge + beyond));
        Play(3s);
        return Gold() == 0;
    }
    bool PaysFromInFront(SceneObject& pad, float beyond) { return PaysFromBeyond(pad, TowardTheCamera(), beyond); }
    static Vec3 TowardTheCamera() { return Normalized(-Camera::Main()->Node().Forward() * Vec3(1, 0, 1)); }

    void CollectStartingMoney() {
        StandAt(WorldEntity::Current()->BindComponent->InitMoney->Node());
        ASSERT_TRUE(PlayUntil([] { return UnlockStep(ModuleType::Door).IsRunning(); }, 10s));
        Play(2s);
    }

    // Starts the step of the desk's first level, with nothing before it left to do.
    LevelProgressUIChild& OfferDeskLevel() {
        const Ref step = World().GameEventFor(GameEventType::Level, ModuleType::CashierDesk, 1);
        DoEverythingBefore(*step);
        step->CurrentPrgress->SetValue(GameEventProgress::Start);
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

// The feet are drawn a quarter unit to either side of their middle: one who stands on the edge of a pad's face, with a
// shoe on the frame, pays, whichever side he stands at; one a small step off, both shoes on the floor, does not. In
// front of the pad, toward the camera, the body drawn over it counts further out (below). A level pad, which lies by
// takings, counts a shoe that reaches a little less far beyond its face.
TEST_F(PadTest, TakesTheWalletFromAPlayerWithAShoeOnTheEdgeOfItsFace) {
    constexpr float StepOff = 0.4f;
    struct Case {
        SceneObject& pad;
        float shoeOnTheFrame;
        // Nothing paid yet, so that the pad stays till the last stand.
        std::function<void()> unpaid;
    };
    const auto expectPaidWithAShoeOnTheFrame = [&](const Case& stand) {
        const Vec3 across = Normalized(stand.pad.LocalToWorld(Vec3(1, 0, 0)) - stand.pad.Position());
        const Vec3 along = Normalized(stand.pad.LocalToWorld(Vec3(0, 0, 1)) - stand.pad.Position());
        for (const Vec3& way : {across, -across, along, -along}) {
            stand.unpaid();
            EXPECT_TRUE(PaysFromBeyond(stand.pad, way, stand.shoeOnTheFrame))
                << stand.pad.Path() << " from " << way.x << ", " << way.z;
            if (glm::dot(way, TowardTheCamera()) < 0) {
                EXPECT_FALSE(PaysFromBeyond(stand.pad, way, StepOff))
                    << stand.pad.Path() << " from " << way.x << ", " << way.z;
            }
        }
    };
    CollectStartingMoney();
    expectPaidWithAShoeOnTheFrame({Door().UnlockUINode(), 0.15f, [] { Door().UnlockInfo().GetGold->SetValue(0); }});
    const LevelProgressUIChild& level = OfferDeskLevel();
    ASSERT_TRUE(PlayUntil([&] { return !level.IsAdOffered(); }, 600s));
    expectPaidWithAShoeOnTheFrame({Desk().LevelUINode(), 0.1f, [] { Desk().LevelInfo().GetGold->SetValue(0); }});
}

// The figure is drawn upright and covers the floor behind its feet: one whose body is seen over the near edge of a pad,
// with the feet a step in front of it toward the camera, pays it too; one a stride further does not.
constexpr float TorsoOver = 0.45f, Stride = 1.2f;

TEST_F(PadTest, TakesTheWalletFromAPlayerSeenOverItsEdgeNearestTheCamera) {
    CollectStartingMoney();
    EXPECT_TRUE(PaysFromInFront(Door().UnlockUINode(), TorsoOver));
    EXPECT_FALSE(PaysFromInFront(Door().UnlockUINode(), Stride));
}

// Nothing lies in front of the counter's level pad, so it counts the feet as far out as a station's pad does; the fifth
// table's, by the way to the garden's back row, as far as it can without that way.
TEST_F(PadTest, ALevelPadWithNothingInFrontTakesTheWalletFromAPlayerSeenOverItsNearEdge) {
    const struct {
        ModuleType station;
        int id;
        std::function<LevelStationView&()> view;
    } cases[] = {
        {ModuleType::CashierDesk, 1, []() -> LevelStationView& { return Desk(); }},
        {ModuleType::DiningTable, 5,
         []() -> LevelStationView& {
             return *WorldEntity::Current()->GetEntityChild<DiningTableEntityChild>(
                 [](const DiningTableEntityChild& view) { return view.Data->ModuleID == 5; });
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        const Ref step = World().GameEventFor(GameEventType::Level, each.station, each.id);
        DoEverythingBefore(*step);
        step->CurrentPrgress->SetValue(GameEventProgress::Start);
        Reopen();
        LevelStationView& station = each.view();
        SceneObject& pad = station.LevelUINode();
        const LevelProgressUIChild& level = *station.GetEntityChild<LevelProgressUIChild>();
        ASSERT_TRUE(PlayUntil([&] { return pad.IsActiveInHierarchy() && !level.IsAdOffered(); }, 600s));
        EXPECT_TRUE(PaysFromInFront(pad, TorsoOver));
        station.LevelInfo().GetGold->SetValue(0);
        EXPECT_FALSE(PaysFromInFront(pad, Stride));
    }
}

// The price stands at the pad's near edge and is drawn over the scenery. Over the player who stands on the pad it is in
// front of him; beside one who stands in front of it, paying from there or passing, it steps aside to be read rather
// than worn on his face.
TEST_F(PadTest, APriceIsDrawnOverThePlayerBehindItAndStepsAsideForThePlayerInFrontOfIt) {
    CollectStartingMoney();
    World().GoldData->SetCount(0);
    SceneObject& pad = Door().UnlockUINode();
    SceneObject& tag = *pad.Find("Front/Tag");
    const Camera& camera = *Camera::Main();
    const Vec3 toCamera = Normalized(-camera.Node().Forward() * Vec3(1, 0, 1));
    const Vec3 under = tag.Position() * Vec3(1, 0, 1), home = tag.LocalPosition();
    const auto onScreen = [&](const Vec3& point) { return Vec2(camera.WorldToScreenPoint(point)); };
    const struct {
        const char* where;
        Vec3 feet;
        bool isAside;
    } cases[] = {
        {"on the pad", pad.Position() * Vec3(1, 0, 1), false},
        {"a short step in front of the price", under + toCamera * 0.6f, true},
        {"a stride in front of the price", under + toCamera * 1.2f, true},
        {"well beside it", under + Vec3(6, 0, 0), false},
    };
    for (const auto& each : cases) {
        Player().Node().SetPosition(each.feet);
        Play(600ms);
        EXPECT_EQ(tag.LocalPosition() != home, each.isAside) << each.where;
        if (!each.isAside) continue;
        const Rect figure =
            CanvasSystem::BoxOnScreen(camera, each.feet - Vec3(0.35f, 0, 0.35f), each.feet + Vec3(0.35f, 1.9f, 0.35f));
        Rect price = Rect::Nothing();
        for (const Vec3& corner : tag.GetComponent<RectTransform>()->WorldCorners())
            price = price.Including(onScreen(corner));
        EXPECT_TRUE(price.Intersection(figure).IsEmpty()) << each.where;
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

// An ad that another place shows meanwhile leaves none ready for a while: the pad that offered one to the player on it
// still offers it rather than turn into a paying one under his feet, and plays it once one is ready.
TEST_F(PadTest, APadThatOffersAnAdToThePlayerOnItKeepsTheOfferWhileNoAdIsReady) {
    LevelProgressUIChild& pad = OfferDeskLevel();
    ASSERT_TRUE(PlayUntil([&] { return pad.IsAdOffered(); }, 600s));
    World().GoldData->SetCount(1000);
    StandAt(Desk().LevelUINode());
    Play(200ms);
    Lauch::Advertising->ShowRewardAD([] {}, "UIDress");
    ASSERT_TRUE(PlayUntil([] { return !Lauch::Advertising->RewardADReady(); }, 1s));
    EXPECT_TRUE(PlayUntil([this] { return Lauch::Advertising->RewardADReady() && !Game().CanTap("AdClose"); }, 10s));
    EXPECT_TRUE(pad.IsAdOffered());
    EXPECT_EQ(Gold(), 1000);
    ASSERT_TRUE(PlayUntil([this] { return Game().CanTap("AdClose"); }, 5s));
    EXPECT_TRUE(PlayUntil([] { return Desk().LevelInfo().Level() == 1; }, 10s));
    EXPECT_EQ(Gold(), 1000);
}

// An offer that runs out, or whose ad is not ready, as the player comes to the pad, would take his money unseen: it
// holds while he is a few steps from it, or walks toward it from further.
TEST_F(PadTest, AnOfferHoldsForAPlayerAStepFromThePadAndIsTakenForTheAd) {
    LevelProgressUIChild& pad = OfferDeskLevel();
    ASSERT_TRUE(PlayUntil([&] { return pad.IsAdOffered(); }, 600s));
    World().GoldData->SetCount(1000);
    const Vec3 onPad = Desk().LevelUINode().Position() * Vec3(1, 0, 1);
    const Vec3 toCamera = TowardTheCamera(), aside(-toCamera.z, 0, toCamera.x);
    for (const float apart : {1.2f, 3.f}) {
        Player().Node().SetPosition(onPad + aside * apart);
        EXPECT_FALSE(PlayUntil([&] { return !pad.IsAdOffered(); }, 50s)) << apart << " from the pad";
    }
    // Nor as he walks to it from further off, having seen "Free" there, and then goes round what stands between, well
    // aslant of the way to it; but walking aslant from the first, or turned away, or once he stops, it runs out.
    const Vec3 far = onPad + aside * 8.f;
    const auto headFor = [&](float degreesOff) {
        const float off = glm::radians(degreesOff);
        const Vec2 to(-aside.x, -aside.z);
        Lauch::TouchScreen->ClientControlData->SetPlayerInput(
            Normalized(Vec2(to.x * std::cos(off) - to.y * std::sin(off), to.x * std::sin(off) + to.y * std::cos(off))));
    };
    const auto isHeldWhileHeadingFor = [&](float degreesOff) {
        headFor(degreesOff);
        bool isHeld = true;
        for (double walked = 0; walked < 30; walked += Time::Delta()) {
            Player().Node().SetPosition(far);
            Frames(1);
            isHeld = isHeld && pad.IsAdOffered();
        }
        return isHeld;
    };
    EXPECT_TRUE(isHeldWhileHeadingFor(0)) << "walking to it";
    EXPECT_TRUE(isHeldWhileHeadingFor(80)) << "going round on the way";
    headFor(150);
    EXPECT_TRUE(PlayUntil([&] { return !pad.IsAdOffered(); }, 600s)) << "turned away";
    ASSERT_TRUE(PlayUntil([&] { return pad.IsAdOffered(); }, 600s));
    headFor(80);
    EXPECT_TRUE(PlayUntil([&] { return !pad.IsAdOffered(); }, 600s)) << "aslant from the first";
    ASSERT_TRUE(PlayUntil([&] { return pad.IsAdOffered(); }, 600s));
    headFor(0);
    Frames(2);
    Lauch::TouchScreen->ClientControlData->SetPlayerInput(Vec2(0));
    EXPECT_TRUE(PlayUntil([&] { return !pad.IsAdOffered(); }, 600s)) << "once he stops";
    ASSERT_TRUE(PlayUntil([&] { return pad.IsAdOffered(); }, 600s));

    StandAt(Desk().LevelUINode());
    EXPECT_TRUE(PlayUntil([] { return Desk().LevelInfo().Level() == 1; }, 10s));
    EXPECT_EQ(Gold(), 1000);
}

// A level pad lies by the ways between tables, so a pass over it pays little of a level that was not wanted, while one
// who stands on it pays the level within two seconds.
TEST_F(PadTest, ALevelPadThatIsCrossedPaysLittleOfItsPrice) {
    LevelProgressUIChild& pad = OfferDeskLevel();
    ASSERT_TRUE(PlayUntil([&] { return !pad.IsAdOffered(); }, 600s));
    const double price = Desk().LevelInfo().GetLevelUpCost().Count;
    World().GoldData->SetCount(1000);
    StandAt(Desk().LevelUINode());
    Play(300ms);
    Player().Node().SetPosition(Vec3(0, -50, 0));
    Play(200ms);
    EXPECT_GT(Gold(), 1000 - price / 4);
    EXPECT_LT(Gold(), 1000);
    StandAt(Desk().LevelUINode());
    EXPECT_TRUE(PlayUntil([] { return Desk().LevelInfo().Level() == 1; }, 2500ms));
    EXPECT_EQ(Gold(), 1000 - price);
}

// The next table's pad, which appears where the player stands, a little off its middle, as the gift before it is
// claimed; he has the table's price.
class PadWhereHeStands : public PadTest {
protected:
    void SetUp() override {
        PadTest::SetUp();
        const Ref gift = World().GameEventFor(GameEventType::Unlock, ModuleType::DiningTable, 4);
        DoEverythingBefore(*World().GameEventById(gift->configInfo->UnlockGameEventID));
        Reopen();
        m_Table = WorldEntity::Current()->GetEntityChild<DiningTableEntityChild>(
            [](const DiningTableEntityChild& view) { return view.Data->ModuleID == 4; });
        SceneObject& pad = Pad();
        ASSERT_TRUE(PlayUntil([] { return Lauch::UI->GetUIForm<UIDiamondGuide>(); }, 5s));
        ASSERT_FALSE(pad.IsActiveInHierarchy());
        World().GoldData->SetCount(m_Table->UnlockInfo().GetUnlockCost());
        Player().Node().SetPosition(pad.Position() * Vec3(1, 0, 1) + OffItsMiddle);
        Play(500ms);
        Tap("ClaimButton");
        ASSERT_TRUE(PlayUntil([&] { return pad.IsActiveInHierarchy(); }, 5s));
        Play(3s);
        ASSERT_EQ(Gold(), m_Table->UnlockInfo().GetUnlockCost()) << "nothing taken from one who stood there";
    }

    SceneObject& Pad() const { return m_Table->UnlockUINode(); }
    bool IsPaid() const { return m_Table->UnlockInfo().IsUnlocked(); }

    static constexpr Vec3 OffItsMiddle{0.45f, 0, 0};
    DiningTableEntityChild* m_Table = nullptr;
};

// A pad that appears where the player already stands, as the next table's does where building the last one put him,
// takes nothing while he stands there: he had not chosen it, nor seen its price. Stepped off it and back on, it is
// paid.
TEST_F(PadWhereHeStands, IsPaidOnceHeStepsOffAndOn) {
    Player().Node().SetPosition(Vec3(0, -50, 0));
    Play(200ms);
    StandAt(Pad());
    EXPECT_TRUE(PlayUntil([&] { return IsPaid(); }, 3s));
    EXPECT_EQ(Gold(), 0);
}

// Its feet are counted a long step in front of it, where his figure is drawn over it: players who came up to a pad as
// it appeared, and walked on to it, stood there waiting and it took nothing. A step on it, and a stop, choose it.
TEST_F(PadWhereHeStands, IsPaidOnceHeWalksAStepOnItAndStops) {
    const Camera& camera = *Camera::Main();
    const Vec3 from = camera.WorldToScreenPoint(Player().Node().Position()),
               to = camera.WorldToScreenPoint(Pad().Position() * Vec3(1, 0, 1));
    Game().Press({375, 900});
    Game().Move(Vec2(375, 900) + glm::normalize(Vec2(to.x - from.x, from.y - to.y)) * 100.f);
    Play(150ms);
    Game().Release();
    EXPECT_TRUE(PlayUntil([&] { return IsPaid(); }, 3s));
    EXPECT_EQ(Gold(), 0);
}

// Slid aside onto it as something is built, he has not chosen it.
TEST_F(PadWhereHeStands, TakesNothingFromOneSlidOntoIt) {
    Tween::Move(Player().Node(), Pad().Position() * Vec3(1, 0, 1), 0.3f);
    Play(3s);
    EXPECT_FALSE(IsPaid());
}

// A break opens by itself while the player may stand on a pad: the pad takes nothing while it, or the offer after it,
// is up, opens no choice over them, and goes on once they are closed.
TEST_F(PadTest, APadStoodOnWaitsWhileABreakTakesTheScreen) {
    LevelProgressUIChild& pad = OfferDeskLevel();
    ASSERT_TRUE(PlayUntil([&] { return !pad.IsAdOffered(); }, 600s));
    World().GoldData->SetCount(1000);
    Lauch::UI->OpenUIForm<UIRest>();
    StandAt(Desk().LevelUINode());
    Play(3s);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Desk().LevelInfo().Level(), 0);
    EXPECT_FALSE(Lauch::UI->GetUIForm<UIModuleLevelChoose>());

    // Its first close offers to remove the ads, which takes the screen as well.
    Lauch::UI->CloseUIForm<UIRest>();
    Play(500ms);
    EXPECT_EQ(Desk().LevelInfo().Level(), 0);
    Lauch::UI->CloseUIForm<UINoAds>();
    EXPECT_TRUE(PlayUntil([] { return Desk().LevelInfo().Level() == 1; }, 3s));
    EXPECT_LT(Gold(), 1000);
}

TEST_F(PadTest, AChoiceThatWasClosedUntouchedHasAButtonNearItsStation) {
    OfferDeskLevel();
    const SceneObject& button = *Desk().BindComponent->LevelModuleChangeUI;
    // Behind it, where he works it.
    StandAt(Desk().GetWorkNode());
    Frames(2);
    EXPECT_FALSE(button.IsActiveSelf());

    Desk().LevelInfo().UpLevel();
    Play(1s);
    Lauch::UI->CloseUIForm<UIModuleLevelChoose>();
    Play(1s);
    EXPECT_TRUE(button.IsActiveSelf());
    // Shown while he is near, often working there, it does not hide him.
    const RectTransform& face = *button.FindBelow("Image")->GetComponent<RectTransform>();
    // Where he works it, and before its end by the queue, where it stood over his head.
    const Vec3 root = Desk().Root->Position() * Vec3(1, 0, 1);
    for (const Vec3& place : {Desk().GetWorkNode().Position() * Vec3(1, 0, 1), root + Vec3(-1.5f, 0, 1)}) {
        SCOPED_TRACE(Format("at {0}, {1} from its middle", place.x - root.x, place.z - root.z));
        Player().Node().SetPosition(place);
        Play(1s);
        const Camera& camera = *Camera::Main();
        Rect drawn = Rect::Nothing();
        for (const Vec3& corner : face.WorldCorners()) drawn = drawn.Including(Vec2(camera.WorldToScreenPoint(corner)));
        const Vec3 feet = Player().Node().Position(), reach(0.35f, 0, 0.35f);
        const Rect him = CanvasSystem::BoxOnScreen(camera, feet - reach, feet + reach + Vec3(0, 1.9f, 0));
        EXPECT_TRUE(button.IsActiveInHierarchy());
        EXPECT_TRUE(drawn.Intersection(him).IsEmpty());
    }
    StandAt(*WorldEntity::Current()->BindComponent->ClientSpawnUnmanage);
    Frames(2);
    EXPECT_FALSE(button.IsActiveSelf());
}

// The buyer stands where the station appears: at a counter, in the middle of a table, or against an oven's front. The
// station is at full size within a few frames, so the player is all but out of it a fifth of a second on, where he is
// seen whole beside it.
TEST_F(PadTest, WhatIsBuiltOverThePlayerPutsItOnClearFloorThatItCanNotLeaveForTheStation) {
    Build(ModuleType::Produce);
    Reopen();
    const auto second = [](auto& view) { return view.Data->ModuleID == 2; };
    UnlockStationView* const stations[] = {&Desk(),
                                           WorldEntity::Current()->GetEntityChild<DiningTableEntityChild>(second).Get(),
                                           WorldEntity::Current()->GetEntityChild<ProduceEntityChild>(second).Get()};
    CharacterController& body = *Player().Node().GetComponent<CharacterController>();
    ClientControlData& joystick = *Lauch::TouchScreen->ClientControlData;
    for (UnlockStationView* station : stations) {
        SCOPED_TRACE(station->Root->Path());
        const Vec3 paid = station->UnlockUINode().Position() * Vec3(1, 0, 1);
        Player().Node().SetPosition(paid);
        station->UnlockInfo().Unlock();
        const Vec3 clear = body.ClearPlace(station->Root.Get());
        Play(200ms);
        // Most of the way at once.
        EXPECT_LT(glm::distance(Player().Node().Position(), clear), 0.1f * glm::distance(paid, clear));
        Play(800ms);
        const Vec3 put = Player().Node().Position();
        EXPECT_EQ(body.ClearPlace(), put);
        EXPECT_GT(glm::distance(put, paid), 0.15f);
        // Beside a table, a step further out than its edge, so that he is not drawn over it.
        EXPECT_LT(glm::distance(put, paid), 2.25f);

        ASSERT_TRUE(PlayUntil([] { return Lauch::Cinema->CanMove(); }, 10s));
        joystick.SetPlayerInput(Normalized(OnFloor(station->Root->Position() - put)));
        Play(1s);
        joystick.SetPlayerInput(Vec2(0));
        // He may walk up to it across the room left round him, or slide along its side, but not into it.
        const Vec3 root = station->Root->Position() * Vec3(1, 0, 1);
        EXPECT_GT(glm::distance(Player().Node().Position(), root), 0.9f);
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

// On the front of the pad he stands clear of the table that appears behind him, but his head would be drawn over it.
TEST_F(PadTest, OneWhoStandsBeforeATableBuiltBehindHimIsMovedClearOfItsLook) {
    OpenForBusiness();
    DiningTableEntityChild& table = *WorldEntity::Current()->GetEntityChild<DiningTableEntityChild>(
        [](const DiningTableEntityChild& view) { return view.Data->ModuleID == 2; });
    const Vec3 stood = table.UnlockUINode().Position() * Vec3(1, 0, 1) + Vec3(0, 0, 1.1f);
    Player().Node().SetPosition(stood);
    table.UnlockInfo().Unlock();
    Play(1s);
    const float moved = glm::distance(Player().Node().Position() * Vec3(1, 0, 1), stood);
    EXPECT_GT(moved, 0.3f);
    EXPECT_LT(moved, 1.5f);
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

// A full pile stands high, and the camera looking down draws it over the floor behind it: a player seen standing in the
// stack, behind it where its top is drawn or beside it, takes it; one a step beyond that does not.
TEST_F(PadTest, AFullPileIsTakenWhereverThePlayerIsSeenStandingInIt) {
    OpenForBusiness();
    MoneyKuangChild& pile = *Desk().moneyKuangChild;
    const Physics& physics = SystemOf<Physics>();
    const BoxCollider& trigger = *pile.Root->GetComponent<BoxCollider>();
    const Footprint shape = trigger.WorldFootprint();
    const float radius = Player().Node().GetComponent<CharacterController>()->WorldShape().Radius;
    const Vec2 toViewer = physics.TowardViewer, aside(-toViewer.y, toViewer.x);
    // How far the pile's trigger reaches from its middle along a way over the floor.
    const auto reach = [&](const Vec2& way) {
        return std::abs(glm::dot(shape.Across, way)) * shape.HalfSize.x +
               std::abs(glm::dot(shape.Along(), way)) * shape.HalfSize.y;
    };
    constexpr float In = 0.1f, Step = 0.5f;
    const struct {
        const char* where;
        float behind;  // from the middle of the pile, away from the camera
        float side;    // from there, across the view
        bool takes;
    } cases[] = {
        {"behind its drawn top", 1, 0, true},           {"a step behind its drawn top", 1, 0, false},
        {"left of its drawn top", 1, -1, true},         {"right of its drawn top", 1, 1, true},
        {"a step right of its drawn top", 1, 1, false}, {"right of its foot", 0, 1, true},
        {"a step left of its foot", 0, -1, false},
    };
    for (const auto& c : cases) {
        Player().Node().SetPosition(Vec3(0, -50, 0));
        Desk().AddMoney(MoneyKuangChild::NotesInAStationsPile - pile.Gold(), pile.Root->Position());
        Play(2s);
        ASSERT_EQ(pile.usingMoneyObjList.size(), MoneyKuangChild::NotesInAStationsPile);
        // Where the top of the highest note is drawn.
        float top = 0;
        for (const Ref<MoneyEntity>& note : pile.usingMoneyObjList) top = std::max(top, note->Node().Position().y);
        top += Lauch::App->moneyObj->GetComponent<MoneyBind>()->height - pile.Root->Position().y;
        const float drawnBehind = top * physics.FloorPerHeight;
        const float edge = radius + (c.takes ? -In : Step);
        Vec2 feet = shape.Center - toViewer * (c.behind * drawnBehind);
        if (c.side == 0)
            feet -= toViewer * (reach(toViewer) + edge);
        else
            feet += aside * (c.side * (reach(aside) + edge));
        Player().Node().SetPosition(Vec3(feet.x, 0, feet.y));
        Play(1s);
        EXPECT_EQ(pile.Gold() < MoneyKuangChild::NotesInAStationsPile, c.takes) << c.where;
    }
}

// From the camera, a level banknote high over the floor looks like one lying on the floor further back.
TEST_F(PadTest, ABanknoteFlyingIntoAPileTiltsWhileHighAndLandsFlatInItsSlot) {
    OpenForBusiness();
    MoneyKuangChild& pile = *Desk().moneyKuangChild;
    const float floor = pile.Root->Position().y;
    Desk().AddMoney(3, pile.Root->Position() + Vec3(-2, 2, 2));
    ASSERT_EQ(pile.usingMoneyObjList.size(), 3);
    const auto tilt = [](const MoneyEntity& note) {
        return glm::degrees(std::acos(std::clamp(note.Node().Up().y, -1.f, 1.f)));
    };
    int highFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        for (const Ref<MoneyEntity>& note : pile.usingMoneyObjList) {
            if (note->Node().Position().y < floor + 4.5f) continue;
            ++highFrames;
            EXPECT_GT(tilt(*note), 20) << "at frame " << frame << ", " << note->Node().Position().y << " high";
        }
    }
    EXPECT_GT(highFrames, 0);
    // Where a pile that is shown with the same takings lays its notes.
    std::vector<Vec3> landed;
    for (const Ref<MoneyEntity>& note : pile.usingMoneyObjList) {
        EXPECT_LT(tilt(*note), 0.01f);
        landed.push_back(note->Node().Position());
    }
    Restart();
    const std::vector<Ref<MoneyEntity>>& shown = Desk().moneyKuangChild->usingMoneyObjList;
    ASSERT_EQ(shown.size(), landed.size());
    for (size_t slot = 0; slot < shown.size(); ++slot)
        EXPECT_LT(glm::distance(landed[slot], shown[slot]->Node().Position()), 1e-4f) << "slot " << slot;
}

}  // namespace game
