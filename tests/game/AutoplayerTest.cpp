#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/Physics.h"
#include "playtest/Autoplayer.h"
#include "progression/guide/GuideUIEntity.h"
#include "support/ServiceTest.h"
#include "world/money/MoneyKuangChild.h"

namespace game {
namespace {

class Autoplayer : public ServiceTest {};

// Walking over a pad pays into it: the bot, like a player saving for something else, steps round one on its way, and
// round its corners too when it comes at it slantwise.
TEST_F(Autoplayer, StepsRoundAPadOnTheWayButNotRoundTheOneItGoesTo) {
    constexpr float Radius = 0.5f, Step = 0.1f;
    SceneObject& pad = *WorldEntity::Current()->Node().FindBelow("Table1")->Find("UnlockPad");
    pad.SetActive(true);
    const BoxCollider& box = *pad.GetComponent<BoxCollider>();
    const Footprint shape = box.WorldFootprint();
    const auto keepsClear = [&](const Vec3& from, const Vec3& to) {
        for (float along = 0; along <= 1; along += Step) {
            if (SystemOf<Physics>().TouchDistance(box, shape, OnFloor(from + (to - from) * along)) < Radius)
                return false;
        }
        return true;
    };
    const Vec3 middle = pad.Position();
    for (const Vec3& way : {Vec3(0, 0, 3), Vec3(3, 0, 3)}) {
        const Vec3 before = middle - way, after = middle + way;
        const std::optional<Vec3> round = playtest::RoundAPad(before, after, nullptr, Radius);
        ASSERT_TRUE(round) << way.x;
        EXPECT_TRUE(keepsClear(before, *round) && keepsClear(*round, after)) << round->x << ", " << round->z;
        EXPECT_FALSE(playtest::RoundAPad(before, after, &pad, Radius)) << "the pad that it goes to pay";
    }
    const Vec3 before = middle + Vec3(0, 0, -3), after = middle + Vec3(0, 0, 3), aside(3, 0, 0);
    EXPECT_FALSE(playtest::RoundAPad(before + aside, after + aside, nullptr, Radius)) << "a way that passes beside it";
}

// Empty hands take what an oven holds out to whoever passes its take point, and then take no plates: on its way to
// clear a table, the bot steps round the take point and the stretch in front of its counter from which it is touched,
// and does not step round it when it goes there to take, or when it already carries something.
TEST_F(Autoplayer, StepsRoundAnOvensTakePointOnTheWayWithEmptyHands) {
    constexpr float Radius = 0.5f, Step = 0.1f;
    OpenForBusiness();
    ASSERT_TRUE(PlayUntil([] { return Oven().CanGetItem(); }, 30s));
    SceneObject& take = Oven().GetItemNode().Node();
    const BoxCollider& box = *take.GetComponent<BoxCollider>();
    const Footprint shape = box.WorldFootprint();
    const Physics& physics = SystemOf<Physics>();
    const auto keepsClear = [&](const Vec3& from, const Vec3& to) {
        for (float along = 0; along <= 1; along += Step) {
            if (physics.TouchDistance(box, shape, OnFloor(from + (to - from) * along)) < Radius) return false;
        }
        return true;
    };
    // Along the front of the oven, through its take point.
    const Vec3 middle = take.Position() * Vec3(1, 0, 1), before = middle - Vec3(2.5f, 0, 0),
               after = middle + Vec3(2.5f, 0, 0);
    ASSERT_FALSE(keepsClear(before, after));
    SceneObject& table = Table().GetItemNode().Node();
    const std::optional<Vec3> round = playtest::RoundAPad(before, after, &table, Radius);
    ASSERT_TRUE(round);
    EXPECT_TRUE(keepsClear(before, *round) && keepsClear(*round, after)) << round->x << ", " << round->z;
    EXPECT_FALSE(playtest::RoundAPad(before, after, &take, Radius)) << "the take point that it goes to";
    Player().GetItem(NewItem(ProduceItemType::Pizza));
    EXPECT_FALSE(playtest::RoundAPad(before, after, &table, Radius)) << "hands that hold a pizza";
}

// The walkers' way from beside the end of the hall's back wall to the drive-thru runs along that wall nearer than a
// cook who holds a stack out can come, and aimed at its corners he stood shaking there: the bot delivers from there.
TEST_F(Autoplayer, CarriesPackagesFromBesideTheEndOfTheHallsBackWallToTheDriveThru) {
    Lauch::World->AddNewWorld();
    ASSERT_TRUE(Travel(2));
    DoEverythingBefore(*World().GameEventFor(GameEventType::Unlock, ModuleType::Area, 5));
    // A restart enters the first world.
    Restart();
    ASSERT_TRUE(Travel(2));
    Play(1s);
    if (Game().CanTap("btn_close")) Tap("btn_close");
    for (int i = 0; i < 4; ++i) Player().GetItem(NewItem(ProduceItemType::Package));
    Player().Node().SetPosition(Vec3(-1.9f, 0, -4.8f));
    playtest::Autoplayer bot(Game());
    for (int second = 0; second < 15 && !Player().itemEntities.empty(); ++second) bot.PlayFor(1);
    EXPECT_TRUE(Player().itemEntities.empty()) << DescribePlay();
}

// A player who does only what the guide asks earns the arrow's price where it can't pay that yet: it fetches the money
// lying about that makes the price up, though it could pay a cheaper pad that the arrow does not point at; and where
// the arrow points at something to take, it first puts away what fills its hands.
TEST_F(Autoplayer, TheGuidesFollowerEarnsWhatTheArrowAsksFor) {
    const struct {
        GameEventType type;
        ModuleType station;
        int moduleID;
        std::function<void()> setUp;
        const char* purpose;
    } cases[] = {
        // 84.5 of the counter's 90 in hand pays the first oven's level already, which the arrow does not ask for.
        {GameEventType::Level, ModuleType::CashierDesk, 1,
         [] {
             World().GoldData->SetCount(84.5);
             Desk().AddMoney(20, Desk().moneyKuangChild->Root->Position());
         },
         "collect"},
        // A pizza in hand at the step that asks for juice.
        {GameEventType::GetItem, ModuleType::Produce, 3, [] { Player().GetItem(NewItem(ProduceItemType::Pizza)); },
         "deliver"},
    };
    for (const auto& c : cases) {
        const Ref step = World().GameEventFor(c.type, c.station, c.moduleID);
        const int stepID = step->GameEventID;
        DoEverythingBefore(*step);
        step->CurrentPrgress->SetValue(GameEventProgress::Start);
        Reopen();
        const auto arrow = [&] {
            return Lauch::Entity->GetEntity<GuideUIEntity>([&](GuideUIEntity& each) {
                return each.Node().IsActiveSelf() && each.Data->GameEventInfo->GameEventID == stepID;
            });
        };
        ASSERT_TRUE(PlayUntil([&] { return bool(arrow()); }, 60s)) << c.purpose;
        c.setUp();
        Play(1s);
        const std::optional<playtest::Errand> errand =
            playtest::Errands(playtest::Spending::ByTheGuide).Choose(Game().Time());
        ASSERT_TRUE(errand) << c.purpose;
        EXPECT_EQ(errand->Purpose, c.purpose) << errand->Place->Path();
    }
}

}  // namespace
}  // namespace game
