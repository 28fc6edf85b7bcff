#include <gmock/gmock.h>

#include "engine/canvas/Label.h"
#include "engine/model/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "monetization/DataAdvertising.h"
#include "progression/GameLinks.h"
#include "progression/buffs/DataBuff.h"
#include "progression/dress/DataDress.h"
#include "support/ServiceTest.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/FrameworkTables.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/widgets/CustomLabel.h"
#include "world/model/HireInfo.h"
#include "world/scene/Furniture.h"
#include "world/stations/DiningTableEntityChild.h"
#include "world/stations/Rooms.h"
#include "world/stations/TrashCanEntityChild.h"

namespace game {

class PlayerTest : public ServiceTest {
protected:
    static void Steer(const Vec2& way) { Lauch::TouchScreen->ClientControlData->SetPlayerInput(way); }

    void Walk(const Vec3& from, const Vec2& way) {
        Player().Node().SetPosition(from);
        Steer(way);
        Play(1500ms);
        Steer(Vec2(0));
        Frames();
    }

    // The body that solids meet: the figure as drawn, within the radius at which triggers are touched.
    // The chairs of the front room's four tables, all pushed back as after a meal or all in place, as they are drawn.
    void PoseFrontChairs(bool isPushedBack) {
        for (const Ref<DiningTableEntityChild>& table :
             WorldEntity::Current()->GetEntitiesChild<DiningTableEntityChild>()) {
            if (table->Data->ModuleID > 4) continue;
            for (const Ref<TableComponent>& seat : table->Root->GetComponentsInChildren<TableComponent>())
                isPushedBack ? seat->ShowUsseAngle(false) : seat->ShowInitAngle(false);
        }
        Frames();
    }
    static float SolidRadius() {
        const CharacterController& body = *Player().Node().GetComponent<CharacterController>();
        return body.Radius - body.SkinWidth;
    }
};

TEST_F(PlayerTest, CarriesAsManyPizzasAsItCanFromTheOvenToTheDesk) {
    OpenForBusiness();
    StandAt(Oven().GetItemNode().Node());
    Play(20s);
    EXPECT_EQ(Player().itemEntities.size(), 2u) << DescribePlay();
    EXPECT_TRUE(Player().BindComponent->MaxObj->IsActiveSelf());

    StandAt(Desk().BindComponent->GetItemTouch->Node());
    Play(400ms);
    EXPECT_EQ(Player().CurrentProduceItemType, ProduceItemType::None);
    EXPECT_FALSE(Player().BindComponent->MaxObj->IsActiveSelf());
}

// However many pizzas stock the counter or plates fill the hands, each stack is drawn no higher than a dozen, and all
// of them are still there to be sold or thrown away.
TEST_F(PlayerTest, StacksAreDrawnNoHigherThanADozen) {
    OpenForBusiness();
    const auto highest = [](const ItemStack& stack) {
        float top = -INFINITY;
        for (const Ref<ItemEntity>& item : stack) top = std::max(top, item->Node().Position().y);
        return top;
    };
    for (int i = 0; i < 30; ++i) {
        Desk().GetItem(NewItem(ProduceItemType::Pizza));
        Player().GetItem(NewItem(ProduceItemType::Rubbish));
    }
    Play(2s);
    ASSERT_EQ(Player().itemEntities.size(), 30u);
    const float pizza = ConstClassValue::GetItemHeight(ProduceItemType::Pizza);
    const float plate = ConstClassValue::GetItemHeight(ProduceItemType::Rubbish);
    EXPECT_NEAR(highest(Desk().itemEntities) - Desk().GetPutItemNode().Position().y, 11 * pizza, 0.01f);
    EXPECT_NEAR(highest(Player().itemEntities) - Player().BindComponent->rubbish->Position().y, 11 * plate, 0.01f);
}

// A wait that runs out says what the player and the stations were doing, so that the failure reads as its cause.
TEST_F(PlayerTest, AWaitThatRunsOutSaysWhatThePlayerAndTheStationsWereDoing) {
    OpenForBusiness();
    StandAt(Oven().GetItemNode().Node());
    const testing::AssertionResult waited = PlayUntil([] { return Player().itemEntities.size() > 2; }, 10s);
    EXPECT_FALSE(waited);
    EXPECT_THAT(waited.message(),
                testing::AllOf(testing::HasSubstr("in 10 s of play"), testing::HasSubstr("the player carries 2 Pizza"),
                               testing::HasSubstr("Produce 1 LeiSure holding"),
                               testing::HasSubstr("CashierDesk 1 LeiSure holding nothing, a queue of")));
}

// Each reason breaks into lines only where its words do: wrapped by the sign, a reason left a word, or a single
// character, alone on its second line.
class RefusalSignText : public PlayerTest, public testing::WithParamInterface<const char*> {
protected:
    RefusalSignText() { m_Settings.Locale = GetParam(); }
};

TEST_P(RefusalSignText, BreaksOnlyWhereItsWordsDo) {
    const RefusalSign& refusal = *Player().Node().GetComponent<RefusalSign>();
    Label& label = *refusal.Text->Node().GetComponent<Label>();
    int reasons = 0;
    for (const Ref<LanguageConfigInfo>& row : links::RowsOf<LanguageConfigInfo>()) {
        if (!row->Key.starts_with("Refused_")) continue;
        ++reasons;
        const std::string text = Lauch::Localization->GetString(row->Key);
        label.Text = text;
        EXPECT_EQ(label.Layout().LineCount(), std::ranges::count(text, '\n') + 1) << text;
    }
    EXPECT_GT(reasons, 5);
}

INSTANTIATE_TEST_SUITE_P(English, RefusalSignText, testing::Values("en"));
INSTANTIATE_TEST_SUITE_P(Chinese, RefusalSignText, testing::Values("zh_CN"));

// A station that refuses the player because of what it carries says so over the player's head while the player stays;
// one that has nothing to hand out says nothing, and over a full stack MAX says it already.
TEST_F(PlayerTest, SaysOverItsHeadWhyAStationRefusesWhatItCarries) {
    OpenForBusiness();
    ASSERT_TRUE(PlayUntil([] { return Oven().CanGetItem(); }, 10s)) << DescribePlay();
    const ClientCharacterBind& bind = *Player().BindComponent;
    const RefusalSign& refusal = *Player().Node().GetComponent<RefusalSign>();
    const auto carry = [](ProduceItemType type, int count) {
        while (const Ref<ItemEntity> item = Player().PutOutItem(Player().CurrentProduceItemType)) item->Hide();
        for (int i = 0; i < count; ++i) Player().GetItem(NewItem(type));
    };
    struct Case {
        ProduceItemType carried;
        int count;
        const SceneObject& place;
        std::string_view sign;
    };
    const Case cases[] = {
        {ProduceItemType::Rubbish, 3, Oven().GetItemNode().Node(), "Bin the\nplates first"},
        {ProduceItemType::Pizza, 1, Station<TrashCanEntityChild>().GetPutItemNode(),
         "Plates only: food\ngoes to a counter"},
        {ProduceItemType::Rubbish, 1, Desk().BindComponent->GetItemTouch->Node(), "Bin the\nplates first"},
        {ProduceItemType::FruitJuice, 1, Desk().BindComponent->GetItemTouch->Node(), "Pizzas only"},
        {ProduceItemType::Package, 1, Desk().BindComponent->GetItemTouch->Node(), "Loose pizzas only,\nnot boxes"},
        {ProduceItemType::Pizza, 1, Table().GetItemNode().Node(), ""},
        {ProduceItemType::Pizza, 2, Oven().GetItemNode().Node(), ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("{0} {1} at {2}", test.count, NameOf(test.carried), test.place.Name));
        carry(test.carried, test.count);
        StandAt(test.place);
        Play(500ms);
        EXPECT_EQ(refusal.Sign->IsActiveSelf(), !test.sign.empty());
        if (!test.sign.empty()) {
            EXPECT_EQ(refusal.Text->Text(), test.sign);
        }
        EXPECT_EQ(Player().CurrentProduceItemType, test.carried);
        EXPECT_EQ(std::ssize(Player().itemEntities), test.count);

        Player().Node().SetPosition({0, 0, 8});
        Play(200ms);
        EXPECT_FALSE(refusal.Sign->IsActiveSelf());
    }
    EXPECT_TRUE(bind.MaxObj->IsActiveSelf());

    // Walked through the bin's ring with food, as along it on the way round the bin, he is told nothing: the sign
    // flashed over him and over what he was led to, and said to players that the goal took plates only. Stopped on
    // it, he is.
    carry(ProduceItemType::Pizza, 1);
    TrashCanEntityChild& bin = Station<TrashCanEntityChild>();
    const Vec3 ring = bin.GetPutItemNode().Position() * Vec3(1, 0, 1);
    const Vec3 out = Normalized(ring - bin.Root->Position() * Vec3(1, 0, 1)), along(-out.z, 0, out.x);
    Player().Node().SetPosition(ring - along * 1.5f);
    Frames();
    Steer({along.x, along.z});
    bool isSignShown = false, isOnTheRing = false;
    for (int frame = 0; frame < 40; ++frame) {
        Frames();
        isSignShown = isSignShown || refusal.Sign->IsActiveSelf();
        isOnTheRing = isOnTheRing || glm::distance(Player().Node().Position() * Vec3(1, 0, 1), ring) < 0.3f;
    }
    Steer(Vec2(0));
    EXPECT_TRUE(isOnTheRing);
    EXPECT_FALSE(isSignShown) << "walking through";
    StandAt(bin.GetPutItemNode());
    Play(500ms);
    EXPECT_TRUE(refusal.Sign->IsActiveSelf()) << "stopped on it";

    // Food in hand at the counter's yellow ring, with nothing on the counter to serve: he is told where it goes, and
    // once the counter holds some, he serves.
    carry(ProduceItemType::Pizza, 2);
    StandAt(Desk().GetWorkNode());
    Play(500ms);
    ASSERT_TRUE(refusal.Sign->IsActiveSelf());
    EXPECT_EQ(refusal.Text->Text(), "Put the food on the\ngrey ring first");
    Desk().GetItem(NewItem(ProduceItemType::Pizza));
    Play(200ms);
    EXPECT_FALSE(refusal.Sign->IsActiveSelf());

    // Full hands at a table left with plates: MAX alone would not say why they are not taken, nor "hands full" what
    // refuses him.
    Table().State = ModuleWorkType::WaitClear;
    Table().rubbishCount = 2;
    StandAt(Table().GetItemNode().Node());
    Play(500ms);
    EXPECT_TRUE(bind.MaxObj->IsActiveSelf());
    ASSERT_TRUE(refusal.Sign->IsActiveSelf());
    EXPECT_EQ(refusal.Text->Text(), "No hands for plates:\nfood to a counter first");
    EXPECT_EQ(Table().rubbishCount, 2);
}

TEST_F(PlayerTest, TakesNothingBeforeTheDeskIsBuilt) {
    Build(ModuleType::Produce);
    Reopen();
    StandAt(Oven().GetItemNode().Node());
    Play(10s);
    EXPECT_TRUE(Oven().CanGetItem()) << DescribePlay();
    EXPECT_TRUE(Player().itemEntities.empty());
}

TEST_F(PlayerTest, AnItemHiddenOnItsWayIntoTheBinIsNotHiddenAgainWhenReused) {
    const Ref<ItemEntity> rubbish = NewItem(ProduceItemType::Rubbish);
    Station<TrashCanEntityChild>().GetItem(rubbish);
    rubbish->Hide();
    Frames();
    ASSERT_EQ(NewItem(ProduceItemType::Rubbish), rubbish);
    Play(1s);
    EXPECT_TRUE(rubbish->Available());
}

// Each exchange waits for a window that opens in the frame after the last one closed.
TEST_F(PlayerTest, EmptiesRubbishIntoTheBinAtOnePieceEveryThirdFrame) {
    constexpr int Pieces = 30;
    OpenForBusiness();
    for (int i = 0; i < Pieces; ++i) Player().GetItem(NewItem(ProduceItemType::Rubbish));
    ASSERT_EQ(std::ssize(Player().itemEntities), Pieces);

    StandAt(Station<TrashCanEntityChild>().GetPutItemNode());
    Frames();
    const size_t first = Player().itemEntities.size();
    int frames = 0;
    for (; !Player().itemEntities.empty() && frames < 10 * Pieces; ++frames) Frames();
    EXPECT_NEAR(frames, 3 * static_cast<int>(first), 3);
    EXPECT_EQ(Player().CurrentProduceItemType, ProduceItemType::None);
}

TEST_F(PlayerTest, CapacityRoundsDownAfterTheBuffAndThenDoubles) {
    World().UpgradeOfficeInfo->Level_Capacity->UpLevel(3);
    EXPECT_EQ(Player().Capacity(), 5);
    Lauch::Buff->AddBuffTime(BuffType::Capacity, 60);
    EXPECT_EQ(Player().Capacity(), 9);
    Lauch::World->IsDoubleCapacity->SetValue(true);
    EXPECT_EQ(Player().Capacity(), 18);
}

TEST_F(PlayerTest, AnOwnedCostumeLetsThePlayerCarryMoreWithoutBeingWorn) {
    constexpr int Builder = 5;
    Lauch::Dress->DressInfoList.at(Builder - 1)->GetDress();
    OpenForBusiness();
    StandAt(Oven().GetItemNode().Node());
    Play(20s);
    EXPECT_EQ(Player().itemEntities.size(), 3u) << DescribePlay();
    EXPECT_TRUE(Player().BindComponent->MaxObj->IsActiveSelf());
}

// A stack is held out over what is lower than the hands, a counter or a rope, and he walks up to them as ever: to the
// guests' side of the desk, whose front runs along z 0.9 and leads him on towards its open end, away from the queue's
// rope, clear of its rings and of its queue, and from outside to the queue's two ropes, which run along x 5.9 from the
// counter's front to z 6.1, 0.3 thick, and lead him on past where they meet towards their open end. Walls reach over
// the hands: seen from above, a stack held out over a low one seems to stand in it, and drawn back from a tall one it
// goes through his face. So wherever he pushes it at a wall, the dome of an oven or a corner post, and turning to face
// one from beside it, it stays out of every solid and at arm's length, inside the hall's walls, whose inner faces are
// drawn at x -6.8 and 8.8 and z -5.8 and 9.8. He slides along a wall that he walks into at a slant, and the end of the
// dome, which stands back from the oven's counter, leads the stack past it as it would lead his body, on to the
// counter.
TEST_F(PlayerTest, HoldsItsStackOverCountersAndRopesAndNeverIntoAWallOrAStation) {
    struct Case {
        const char* what;
        Vec3 from;
        Vec2 way;
        Vec2 then{0};
        // Where his centre ends, along the way, or how far a slant walk slides along the wall.
        std::optional<float> stopsAt;
        float slides = 0;
    };
    // Half the width of a pizza, less what rounding leaves.
    constexpr float Held = 0.35f;
    const float solid = SolidRadius();
    const Vec2 toViewer = SystemOf<Physics>().TowardViewer;
    const Case cases[] = {
        {"the desk's counter", {4.3f, 0, 5}, {0, -1}, {}, -(0.9f + solid)},
        {"the queue's ropes", {7.5f, 0, 2.45f}, {-1, 0}, {}, -(6.1f + solid)},
        {"the street's low wall, which keeps him 0.3 further in", {0, 0, 8}, {0, 1}},
        {"the office's tall wall", {-4, 0, -3}, {0, -1}},
        {"the side wall by the first oven, at a slant", {7.6f, 0, -3.2f}, {1, 0.6f}, {}, {}, 1},
        {"the corner of the street's and the side wall", {8, 0, 8.5f}, {1, 1}},
        {"the first oven's dome", {6.4f, 0, -2.5f}, {0, -1}},
        {"the end of the first oven's dome, which leads it past to the counter's front",
         {6.1f, 0, -2},
         {0, -1},
         {},
         4.2f - solid},
        {"toward the viewer, by the front end of the hall's window wall", {-6, 0, 8}, toViewer},
        {"along the hall's window wall into the front corner", {-6.3f, 0, 7.5f}, {-0.3f, 1}},
        {"the side wall, turned to face it from along it", {8.3f, 0, -2}, {0, 1}, {1, 0}},
    };
    OpenForBusiness();
    for (int i = 0; i < 6; ++i) Player().GetItem(NewItem(ProduceItemType::Pizza));
    const SceneObject& hands = *Player().BindComponent->ItemParent;
    const std::vector<Ref<BoxCollider>> boxes = WorldEntity::Current()->Node().GetComponentsInChildren<BoxCollider>();
    const auto solidUnder = [&](const Vec3& item) -> std::string {
        for (const Ref<BoxCollider>& box : boxes) {
            const Footprint shape = box->WorldFootprint();
            if (!box->IsTrigger && box->IsActiveAndEnabled() && shape.Bottom <= item.y && shape.Top >= item.y &&
                shape.DistanceTo(OnFloor(item)) < Held)
                return box->Node().Parent()->Name + "/" + box->Node().Name;
        }
        return {};
    };
    for (const Case& c : cases) {
        const Vec2 way = glm::normalize(c.way);
        Walk(c.from, way);
        if (c.then != Vec2(0)) {
            Steer(c.then);
            Play(500ms);
            Steer(Vec2(0));
        }
        Play(1s);
        const Vec2 moved = OnFloor(Player().Node().Position() - c.from);
        if (c.stopsAt) {
            const float along = glm::dot(OnFloor(Player().Node().Position()), way);
            // Led along a side, he keeps a hair further off it than one who stands against it.
            EXPECT_NEAR(along, *c.stopsAt, 0.025f) << c.what;
        }
        if (c.slides > 0) {
            const Vec2 wall = way.x > 0 ? Vec2(0, 1) : Vec2(1, 0);
            EXPECT_GT(std::abs(glm::dot(moved, wall)), c.slides) << c.what;
        }
        EXPECT_EQ(hands.LocalPosition(), Player().BindComponent->posItemParent) << c.what;
        std::string astray;
        for (const Ref<ItemEntity>& item : Player().itemEntities) {
            const Vec3 at = item->Node().Position();
            if (!solidUnder(at).empty()) astray = "in " + solidUnder(at);
            if (at.x - Held < -6.8f || at.x + Held > 8.8f || at.z - Held < -5.8f || at.z + Held > 9.8f)
                astray = "out of the hall at " + std::to_string(at.x) + ", " + std::to_string(at.z);
        }
        EXPECT_EQ(astray, "") << c.what;
    }
    EXPECT_EQ(Player().itemEntities.size(), 6u);
}

// Guests walk through the chairs to their seats; the player meets them, and so never stands in a chair or a guest:
// walking square at a chair, he stops at it or is led round the table. A plank chair's back is drawn 0.35 behind its
// seat.
TEST_F(PlayerTest, NeverStandsInAChairOfATableWhileItsGuestsSitDown) {
    constexpr float ChairHalf = 0.35f, Run = 2.5f;
    OpenForBusiness();
    const Ref<CustomerEntity> guest = ServeNextGuest();
    ASSERT_TRUE(PlayUntil([&] { return guest->IsHaveDinner(); }, 20s));
    const Vec3 middle = Table().Root->Position() * Vec3(1, 0, 1);
    for (const Ref<SceneObject>& seat : Table().BindComponent->SeatList) {
        const Vec3 place = seat->Position() * Vec3(1, 0, 1);
        const Vec3 out = Normalized(place - middle);
        Player().Node().SetPosition(place + out * Run);
        Steer(-OnFloor(out));
        float nearest = Run;
        for (int frame = 0; frame < 90; ++frame, Frames())
            nearest = std::min(nearest, glm::distance(Player().Node().Position(), place));
        Steer(Vec2(0));
        Frames();
        EXPECT_GT(nearest, ChairHalf + SolidRadius() - 0.01f) << seat->Path();
        EXPECT_LT(nearest, ChairHalf + SolidRadius() + 0.05f) << seat->Path() << ": walks up to it";
    }
    EXPECT_TRUE(guest->IsHaveDinner());
    EXPECT_TRUE(std::ranges::any_of(Table().BindComponent->SeatList, [&](const Ref<SceneObject>& seat) {
        return glm::distance(seat->Position(), guest->Node().Position()) < 0.01f;
    }));
}

// The player meets a seat where it is drawn, in every kind of table, also once it is pushed back and turned after a
// meal: walking at it square, he stops at it, and slantwise he stops at it or is led round. A seat's bounds have square
// corners, where a stool is round and a chair bevelled, so a body at a corner may reach a little into them.
TEST_F(PlayerTest, NeverStandsInASeatOfAnyTableAsDrawnAlsoWhenItIsPushedBack) {
    constexpr float Run = 1.3f, FarthestStop = 0.3f, RoundCorners = 0.03f;
    struct Case {
        bool isPushedBack;
        float slant;  // degrees from square
    };
    constexpr Case Cases[] = {{false, 0}, {false, 40}, {true, 0}, {true, 40}, {true, -40}};
    BuildEverything();
    Restart();
    // Dialogs hold the joystick: the welcome back, a level up, a special order's guide.
    const auto closeDialogs = [] {
        if (const Ref<tarnikhost::UIForm> dialog = Lauch::UI->TopDialog()) Lauch::UI->CloseUIForm(dialog.Get());
    };
    for (int frame = 0; frame < 60; ++frame, Frames()) closeDialogs();
    std::map<int, Ref<DiningTableEntityChild>> kinds;
    for (const Ref<DiningTableEntityChild>& table : WorldEntity::Current()->GetEntitiesChild<DiningTableEntityChild>())
        kinds.emplace(table->BindComponent->SpriteIndex, table);
    ASSERT_EQ(kinds.size(), 5u);
    for (const auto& [kind, table] : kinds) {
        const auto seats = table->Root->GetComponentsInChildren<TableComponent>();
        ASSERT_FALSE(seats.empty()) << table->Root->Path();
        for (const Case& c : Cases) {
            for (const Ref<TableComponent>& seat : seats) {
                for (const Ref<TableComponent>& each : seats) {
                    c.isPushedBack ? each->ShowUsseAngle(false) : each->ShowInitAngle(false);
                }
                Frames();
                std::vector<Footprint> drawn;
                for (const Ref<MeshRenderer>& mesh : seat->Node().GetComponentsInChildren<MeshRenderer>()) {
                    const Extent bounds = mesh->SharedMesh().Bounds;
                    drawn.push_back(
                        Footprint::OfBox(mesh->Node().WorldMatrix(), bounds.Centre(), bounds.Max - bounds.Min));
                }
                const Vec2 in = OnFloor(seat->Node().Forward());
                const float cos = std::cos(glm::radians(c.slant)), sin = std::sin(glm::radians(c.slant));
                const Vec2 way(in.x * cos - in.y * sin, in.x * sin + in.y * cos);
                const Vec2 from = OnFloor(seat->Node().Position()) - way * Run;
                Player().Node().SetPosition({from.x, 0, from.y});
                Player().Node().SetPosition(Player().Node().GetComponent<CharacterController>()->ClearPlace(nullptr));
                Steer(way);
                float nearest = Run;
                for (int frame = 0; frame < 60; ++frame, Frames()) {
                    closeDialogs();
                    for (const Footprint& part : drawn)
                        nearest = std::min(nearest, part.DistanceTo(OnFloor(Player().Node().Position())));
                }
                Steer(Vec2(0));
                Frames();
                const std::string what = seat->Node().Path() + (c.isPushedBack ? ", pushed back" : "") + ", slant " +
                                         std::to_string(static_cast<int>(c.slant));
                EXPECT_GT(nearest, SolidRadius() - RoundCorners) << what;
                if (c.slant == 0) {
                    EXPECT_LT(nearest, SolidRadius() + FarthestStop) << what << ": stops short of it";
                }
            }
        }
    }
}

// Between two round tables for two in a row, the aisle lets the cook through also when the chairs on one side of it
// are pushed back after a meal: where it was narrower, a pushed-back chair closed it and he stuck between them.
TEST_F(PlayerTest, WalksThroughTheAisleBetweenTwoTablesWhereChairsArePushedBack) {
    constexpr float Run = 2.5f;
    BuildEverything();
    Restart();
    const auto closeDialogs = [] {
        if (const Ref<tarnikhost::UIForm> dialog = Lauch::UI->TopDialog()) Lauch::UI->CloseUIForm(dialog.Get());
    };
    for (int frame = 0; frame < 60; ++frame, Frames()) closeDialogs();
    std::vector<Ref<DiningTableEntityChild>> tables;
    for (const Ref<DiningTableEntityChild>& table :
         WorldEntity::Current()->GetEntitiesChild<DiningTableEntityChild>()) {
        if (table->BindComponent->SpriteIndex == 1) tables.push_back(table);
    }
    const auto pushBack = [](const DiningTableEntityChild& table, bool isPushedBack) {
        for (const Ref<TableComponent>& seat : table.Root->GetComponentsInChildren<TableComponent>())
            isPushedBack ? seat->ShowUsseAngle(false) : seat->ShowInitAngle(false);
    };
    int aisles = 0;
    for (const Ref<DiningTableEntityChild>& one : tables) {
        for (const Ref<DiningTableEntityChild>& other : tables) {
            const Vec3 a = one->Root->Position() * Vec3(1, 0, 1), b = other->Root->Position() * Vec3(1, 0, 1);
            if (b.x <= a.x || std::abs(b.z - a.z) > 0.01f || b.x - a.x > 5) continue;
            ++aisles;
            const Vec3 middle = (a + b) / 2.0f;
            struct Chairs {
                bool isOnesPushedBack, isOthersPushedBack;
                const char* what;
            };
            for (const auto& [isOnesPushedBack, isOthersPushedBack, what] :
                 {Chairs{true, false, ", the first's chairs pushed back"},
                  Chairs{false, true, ", the second's pushed back"}, Chairs{true, true, ", both pushed back"}}) {
                pushBack(*one, isOnesPushedBack);
                pushBack(*other, isOthersPushedBack);
                for (const float side : {-1.f, 1.f}) {
                    const Vec3 from = middle + Vec3(0, 0, side * Run);
                    Player().Node().SetPosition(from);
                    Steer({0, -side});
                    for (int frame = 0; frame < 120; ++frame, Frames()) closeDialogs();
                    Steer(Vec2(0));
                    Frames();
                    EXPECT_LT(side * (Player().Node().Position().z - middle.z), -1)
                        << "between " << one->Root->Path() << " and " << other->Root->Path() << ", from z " << from.z
                        << what;
                }
                pushBack(*one, false);
                pushBack(*other, false);
            }
        }
    }
    EXPECT_GE(aisles, 3);
}

// The front room's four tables for two stand in two rows, at z 2.6 and 6.9, with an aisle between the tables of a row
// and a way between each row and the dining room's wall, whose face is at x -6.8 until that room is bought. At each of
// the tables' seven looks, a plain one and three choices at each of two levels, whose chairs differ in size, and with
// all their chairs pushed back after a meal or none, the cook walks through the way by the wall and through the aisle
// of each row from either side.
TEST_F(PlayerTest, WalksByTheWindowWallAndBetweenTheFrontTablesAtEachLook) {
    constexpr float WallFace = -6.8f, Ahead = 2.1f, Past = 1;
    struct Look {
        int level, choice;
    };
    const Look looks[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (int id = 1; id <= 4; ++id) Build(ModuleType::DiningTable, id);
    const auto closeDialogs = [] {
        if (const Ref<tarnikhost::UIForm> dialog = Lauch::UI->TopDialog()) Lauch::UI->CloseUIForm(dialog.Get());
    };
    for (const auto& [level, choice] : looks) {
        for (const auto& table : World().DiningTableInfoList) {
            while (table->LevelInfo->Level() < level) table->LevelInfo->UpLevel();
            table->LevelInfo->ChooseIndex->SetValue(choice);
        }
        Reopen();
        for (const bool isPushedBack : {false, true}) {
            // The chairs' boxes of each row, from the wall's side: they grow over the seats as they are drawn. A row's
            // tables need not stand exactly in line.
            constexpr float InARow = 1;
            std::map<float, std::vector<Footprint>> rows;
            PoseFrontChairs(isPushedBack);
            for (const Ref<DiningTableEntityChild>& table :
                 WorldEntity::Current()->GetEntitiesChild<DiningTableEntityChild>()) {
                if (table->Data->ModuleID > 4) continue;
                const Footprint chairs =
                    table->Root->Find("Unlock/Chairs")->GetComponent<BoxCollider>()->WorldFootprint();
                const auto row = std::ranges::find_if(
                    rows, [&](const auto& entry) { return std::abs(entry.first - chairs.Center.y) < InARow; });
                (row != rows.end() ? row->second : rows[chairs.Center.y]).push_back(chairs);
            }
            ASSERT_EQ(rows.size(), 2u);
            for (auto& [z, chairs] : rows) {
                ASSERT_EQ(chairs.size(), 2u);
                std::ranges::sort(chairs, {}, [](const Footprint& box) { return box.Center.x; });
                const float wallSide = chairs[0].Center.x - chairs[0].HalfSize.x;
                const float aisle[] = {wallSide, chairs[1].Center.x - chairs[1].HalfSize.x};
                const float aisleFrom = chairs[0].Center.x + chairs[0].HalfSize.x;
                const std::pair<const char*, float> lanes[] = {{"by the wall", (WallFace + wallSide) / 2},
                                                               {"in the aisle", (aisleFrom + aisle[1]) / 2}};
                for (const auto& [lane, x] : lanes) {
                    for (const float side : {-1.f, 1.f}) {
                        Player().Node().SetPosition({x, 0, z + side * Ahead});
                        for (int frame = 0; frame < 140 && side * (Player().Node().Position().z - z) > -Past;
                             ++frame, Frames()) {
                            closeDialogs();
                            Steer({0, -side});
                        }
                        Steer(Vec2(0));
                        Frames();
                        EXPECT_LT(side * (Player().Node().Position().z - z), -Past)
                            << lane << " of the row at z " << z << ", at x " << x << ", from z " << z + side * Ahead
                            << ", level " << level << ", choice " << choice
                            << (isPushedBack ? ", chairs pushed back" : "") << ": stopped at "
                            << Player().Node().Position().x << ", " << Player().Node().Position().z;
                    }
                }
            }
        }
    }
}

// With a stack held out, the cook keeps off the window wall, at x -6.8, as far as he holds it; a walk up the screen
// into the wall at a slant, by the pushed-back chairs of a front table beside it, slides him along the wall past them,
// his hands drawn in where the chairs leave no room to keep it off, rather than holding him between wall and chairs.
TEST_F(PlayerTest, CarriesAStackAlongTheWindowWallPastAPushedBackChair) {
    constexpr float Along = 2.5f;
    struct Case {
        float z;
        float slant;
    };
    const Case cases[] = {{3.3f, 36.5f}, {3.3f, 45}, {7.6f, 36.5f}, {7.6f, 45}};
    for (int id = 1; id <= 4; ++id) Build(ModuleType::DiningTable, id);
    OpenForBusiness();
    for (const Ref<DiningTableEntityChild>& table :
         WorldEntity::Current()->GetEntitiesChild<DiningTableEntityChild>()) {
        for (const Ref<TableComponent>& seat : table->Root->GetComponentsInChildren<TableComponent>())
            seat->ShowUsseAngle(false);
    }
    for (int i = 0; i < 8; ++i) Player().GetItem(NewItem(ProduceItemType::Pizza));
    for (const auto& [z, slant] : cases) {
        const float angle = glm::radians(slant);
        const Vec3 from(-5.85f, 0, z);
        Player().Node().SetPosition(from);
        Steer({-std::cos(angle), -std::sin(angle)});
        Play(2s);
        Steer(Vec2(0));
        Frames();
        EXPECT_LT(Player().Node().Position().z, z - Along)
            << "from z " << z << ", " << slant << " degrees into the wall: stopped at " << Player().Node().Position().x
            << ", " << Player().Node().Position().z;
    }
}

// From the lane by the window wall, a walk at a slant into the near end of a table's row of chairs goes on round that
// end the way it leans, also where the table's own edge lies in line with the chairs', rather than being carried the
// length of the row the other way.
TEST_F(PlayerTest, WalksOnRoundTheNearEndOfARowOfChairsThatItMeetsAtASlant) {
    constexpr float Lane = -6.1f, Slant = glm::radians(17.5f), Round = 0.5f;
    for (int id = 1; id <= 4; ++id) Build(ModuleType::DiningTable, id);
    OpenForBusiness();
    const Vec2 way(std::cos(Slant), std::sin(Slant));
    for (const bool isPushedBack : {false, true}) {
        PoseFrontChairs(isPushedBack);
        for (const Ref<DiningTableEntityChild>& table :
             WorldEntity::Current()->GetEntitiesChild<DiningTableEntityChild>()) {
            if (table->Data->ModuleID > 4) continue;
            const Footprint chairs = table->Root->Find("Unlock/Chairs")->GetComponent<BoxCollider>()->WorldFootprint();
            // Only the rows whose ends leave the lane by the wall.
            if (chairs.Center.x - chairs.HalfSize.x > Lane + 2 * SolidRadius() + Round) continue;
            const float nearEnd = chairs.Center.y - chairs.HalfSize.y;
            for (const float from : {nearEnd - 0.2f, nearEnd + 0.1f}) {
                Player().Node().SetPosition({Lane, 0, from});
                Steer(way);
                Play(1s);
                Steer(Vec2(0));
                Frames();
                const Vec3 at = Player().Node().Position();
                EXPECT_TRUE(at.z < nearEnd && at.x > chairs.Center.x - chairs.HalfSize.x + Round)
                    << "from z " << from << " by the row at z " << chairs.Center.y
                    << (isPushedBack ? ", chairs pushed back" : "") << ": stopped at " << at.x << ", " << at.z;
            }
        }
    }
}

// What stands in the way is met where it is drawn: a straight walk close by it goes as far as one over open floor.
TEST_F(PlayerTest, PassesCloseByTheBinAndTheEndOfAWallAsOverOpenFloor) {
    struct Case {
        const char* what;
        Vec3 from;
        Vec2 way;
    };
    const Case cases[] = {
        {"open floor", {1, 0, 4}, {-1, 0}},
        {"past the bin's round rim, where the corner of a box round it would be", {-4.26f, 0, -2.16f}, {1, 1}},
        {"past the end of the hall's back wall, before the plot behind the ovens, into the office",
         {-2.6f, 0, -3.5f},
         {0, -1}},
    };
    Build(ModuleType::Area, 1);
    OpenForBusiness();
    std::optional<float> openFloor;
    for (const Case& c : cases) {
        const Vec2 way = glm::normalize(c.way);
        Walk(c.from, way);
        const Vec2 moved = OnFloor(Player().Node().Position() - c.from);
        if (!openFloor) openFloor = glm::dot(moved, way);
        EXPECT_GT(glm::dot(moved, way), *openFloor - 0.02f) << c.what;
        EXPECT_NEAR(glm::dot(moved, Vec2(-way.y, way.x)), 0, 0.02f) << c.what;
    }
}

// The queue runs from the counter's front at z 0.9 along x 5, its rope at x 5.8 to 6.1 from the counter to z 6.1, and
// its lane open to the dining room on the other side. Pushed on the joystick as players push, screen right and left
// to get past it, up the lane, or from the tables toward the oven into the corner between the counter and the rope, the
// cook neither slips in from beside the counter's end nor stays in the lane: a push into the counter or the rope there
// leads him to their open ends, out of it.
TEST_F(PlayerTest, NeitherSlipsIntoTheQueuesLaneFromBesideTheCounterNorStaysInIt) {
    const Vec2 right(110, 5), left(-110, -5), upTheLane(-69, -98), towardTheOven(-115, -15), intoTheCounter(-95, -73),
        intoTheRope(-120, 20), atThePadPastTheRope(-120, -45);
    struct Case {
        const char* what;
        Vec3 from;
        std::vector<Vec2> pushes;
    };
    const Case cases[] = {
        {"from beside the counter's end, towards the rope's end", {7.3f, 0, 0.45f}, {right}},
        {"from beside the counter's end, back and forth", {7.3f, 0, 0.45f}, {right, left, right, left, right}},
        {"from the head of the queue, away from the rope", {5, 0, 1.6f}, {right}},
        {"from the head of the queue, into the rope and back", {5, 0, 1.6f}, {left, right}},
        {"from the middle of the queue, into the rope and back", {5, 0, 4}, {left, right}},
        {"from the tables into the corner, then into the counter",
         {2, 0, 3.5f},
         {towardTheOven, towardTheOven, intoTheCounter}},
        {"from the tables into the corner, then into the rope",
         {2, 0, 3.5f},
         {towardTheOven, towardTheOven, intoTheRope, intoTheRope, intoTheRope}},
        {"from the tail up to the head, then into the rope",
         {5, 0, 7.5f},
         {upTheLane, upTheLane, intoTheRope, left, left}},
        {"from the middle of the queue, at the counter's pad past the rope",
         {5, 0, 3},
         {towardTheOven, atThePadPastTheRope, atThePadPastTheRope}},
    };
    OpenForBusiness();
    Play(1s);
    for (const Case& c : cases) {
        Player().Node().SetPosition(c.from);
        Frames();
        for (const Vec2& push : c.pushes) {
            Game().Press({375, 900});
            Game().Move(Vec2(375, 900) + push);
            Play(1050ms);
            Game().Release();
            Frames(2);
        }
        const Vec3 at = Player().Node().Position();
        EXPECT_FALSE(at.x > 4.5f && at.x < 6.05f && at.z > 0.9f && at.z < 6.1f)
            << c.what << ": at " << at.x << ", " << at.z;
    }
}

// A counter's queue runs from its front, half a unit in from the middle of its length towards one end, and its rope
// runs from the front beside it, its outer face in line with that end, so that the two make one side, open at both
// ends. Where they are out of line, or the rope stops short of the end, the cook who walks there is led down the rope
// as along a side closed at the counter, or caught in the pocket beside it, while a push at a place across the lane
// turns him back, and he stands shaking on the spot. So at the counters of the pizzeria's hall and its garden and of
// the third, eighth and ninth worlds' halls, pushes are held as a player holds them, for a second and more, in fixed
// ways on the screen, or re-aimed every frame at a place across the lane; he never steps into the lane from outside,
// is never held shaking, and one who stands in the lane is out of it after two pushes. Places are given in the
// counter's own frame: x along it towards the rope's end and z out of its front, from its middle. The fixed ways are
// those of the first world's hall, whose counter runs across the screen, and turn with a counter that stands otherwise.
TEST_F(PlayerTest, IsNeitherCaughtByTheQueuesRopeNorHeldShakingByIt) {
    // The lane, between the queue's side and the rope's outer face, from the counter's front to the rope's end.
    const auto isInTheLane = [](const Vec2& at) { return at.x > 0 && at.x < 1.6f && at.y > 0.6f && at.y < 5.8f; };
    const Vec2 acrossTheLane(-0.9f, 2), pastTheEnd(2.6f, -0.4f);
    const Vec2 left(-110, 0), downLeft(-78, 78), up(0, -110);
    struct Case {
        const char* what;
        Vec2 from;
        std::vector<Vec2> pushes;
        bool isReAimed = false;
        // Held the way from `from` to the place across the lane, as it is seen on the screen.
        bool isHeldAcross = false;
    };
    std::vector<Case> cases = {
        {"from past the counter's end, where its takings lie, re-aimed across the lane", pastTheEnd, {}, true},
        {"from beside the rope by the counter, re-aimed across the lane", {1.93f, 1.37f}, {}, true},
        {"from behind the takings, re-aimed across the lane", {3.06f, -1.17f}, {}, true},
        {"from the takings, held the way across the lane", pastTheEnd, {}, false, true},
        {"from beside the rope, left and up", {2, 2.2f}, {left, up}},
        {"from the middle of the lane, left", {0.5f, 2.7f}, {left, left}},
        {"from the middle of the lane, into the rope", {0.5f, 2.7f}, {downLeft, downLeft}},
        {"from the head of the lane, into the rope", {0.5f, 1.3f}, {downLeft, downLeft}},
        {"from the head of the lane, left", {0.5f, 1.3f}, {left, left}},
        {"from the tail of the lane, into the rope", {0.5f, 5.2f}, {downLeft, downLeft}},
    };
    // And from anywhere on the takings' side of the rope, from behind the counter to the lane's tail.
    for (const float x : {2.1f, 2.7f, 3.3f}) {
        for (const float z : {-1.5f, -0.9f, -0.3f, 0.3f, 1.2f, 2.7f, 4.2f, 5.5f})
            cases.push_back({"from the takings' side, re-aimed across the lane", {x, z}, {}, true});
    }
    const auto tryEach = [&](int deskID) {
        // The welcome back of a world that was left, which may come after a moment.
        Play(1s);
        while (Game().CanTap("btn_close")) {
            Tap("btn_close");
            Play(500ms);
        }
        const Camera& camera = *Camera::Main();
        const auto& desk = *WorldEntity::Current()->GetEntityChild<CashierDeskEntityChild>(
            [&](CashierDeskEntityChild& view) { return view.Data->ModuleID == deskID; });
        const Footprint counter =
            desk.BindComponent->Unlock->Find("Body")->GetComponent<BoxCollider>()->SolidFootprint();
        Ref<BoxCollider> rope;
        for (const Ref<BoxCollider>& box : WorldEntity::Current()->Node().GetComponentsInChildren<BoxCollider>()) {
            const auto distance = [&](const Ref<BoxCollider>& it) {
                return glm::distance(it->SolidFootprint().Center, counter.Center);
            };
            if (box->Node().Name.starts_with("Rope") && (!rope || distance(box) < distance(rope))) rope = box;
        }
        ASSERT_TRUE(rope);
        const Vec2 head = OnFloor((*desk.BindComponent->LineupHire)[0].Position());
        const Vec2 along =
            counter.Across * glm::sign(glm::dot(rope->SolidFootprint().Center - counter.Center, counter.Across));
        const Vec2 out = counter.Along() * glm::sign(glm::dot(head - counter.Center, counter.Along()));
        const auto inWorld = [&](const Vec2& at) {
            const Vec2 place = counter.Center + along * at.x + out * at.y;
            return Vec3(place.x, 0, place.y);
        };
        const auto inFrame = [&](const Vec3& at) {
            const Vec2 place = OnFloor(at) - counter.Center;
            return Vec2(glm::dot(place, along), glm::dot(place, out));
        };
        // The screen's y runs up, the joystick's down.
        const auto pushFor = [&](const Vec3& at, const Vec3& to) {
            const Vec2 way = Vec2(camera.WorldToScreenPoint(to)) - Vec2(camera.WorldToScreenPoint(at));
            return Normalized(Vec2(way.x, -way.y)) * 110.f;
        };
        // Up on the screen is away from the camera, as the joystick steers.
        const float yaw = glm::radians(camera.Node().EulerAngles().y);
        const Vec2 right(std::cos(yaw), -std::sin(yaw)), forward(std::sin(yaw), std::cos(yaw));
        const auto turned = [&](const Vec2& push) {
            const Vec2 way = right * push.x - forward * push.y;
            const Vec2 here = along * way.x + out * way.y;
            return Vec2(glm::dot(here, right), -glm::dot(here, forward));
        };
        const Vec3 target = inWorld(acrossTheLane);
        // How far the cook got from where a push began, at the most: nothing on the screen holds the joystick.
        float farthest = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(Format("{0} from {1}, {2}", c.what, c.from.x, c.from.y));
            const Vec3 from = inWorld(c.from);
            Player().Node().SetPosition(from);
            Frames();
            const bool isInside = isInTheLane(c.from);
            bool hasEntered = false;
            std::vector<Vec3> way;
            const auto frame = [&] {
                Frames(1);
                way.push_back(Player().Node().Position());
                hasEntered = hasEntered || (!isInside && isInTheLane(inFrame(way.back())));
            };
            if (c.isReAimed) {
                Game().Press({375, 900});
                for (int i = 0; i < 300 && glm::distance(Player().Node().Position(), target) > 0.3f; ++i) {
                    Game().Move(Vec2(375, 900) + pushFor(Player().Node().Position(), target));
                    frame();
                }
                Game().Release();
            }
            std::vector<Vec2> pushes;
            for (const Vec2& push : c.pushes) pushes.push_back(turned(push));
            if (c.isHeldAcross) pushes.assign(2, pushFor(from, target));
            for (const Vec2& push : pushes) {
                Game().Press({375, 900});
                Game().Move(Vec2(375, 900) + push);
                for (int i = 0; i < 75; ++i) frame();
                Game().Release();
                Frames(2);
            }
            for (size_t i = 0; i + 1 < way.size(); ++i)
                farthest = std::max(farthest, glm::distance(way[0], way[i + 1]));
            EXPECT_FALSE(hasEntered);
            EXPECT_TRUE(!isInside || !isInTheLane(inFrame(Player().Node().Position()))) << "still in the lane";
            // Over the last half second: what he walked, and how far it got him.
            constexpr size_t Last = 30;
            if (way.size() <= Last) continue;
            float walked = 0;
            for (size_t i = way.size() - Last; i + 1 < way.size(); ++i) walked += glm::distance(way[i], way[i + 1]);
            const float got = glm::distance(way[way.size() - Last], way.back());
            const Vec2 at = inFrame(way.back());
            EXPECT_TRUE(walked < 0.1f || got > walked / 2)
                << "walked " << walked << " to get " << got << " at " << at.x << ", " << at.y;
        }
        EXPECT_GT(farthest, 1) << "the cook never walked";
    };
    // A break would take the screen, and every push after it would go to its form.
    Lauch::Advertising->InterstitialAD->CanPassInfo->SetValue(true);
    OpenForBusiness();
    Play(1s);
    {
        SCOPED_TRACE("the first world's hall");
        tryEach(1);
    }
    {
        SCOPED_TRACE("the first world's garden");
        Build(ModuleType::CashierDesk, 2);
        Reopen();
        tryEach(2);
    }
    for (const int worldID : {3, 5, 8, 9}) {
        SCOPED_TRACE(Format("world {0}", worldID));
        while (Lauch::World->MaxWorldID->Value() < worldID) Lauch::World->AddNewWorld();
        ASSERT_TRUE(Travel(worldID));
        Build(ModuleType::DiningTable);
        Restart();
        ASSERT_TRUE(Travel(worldID));
        tryEach(1);
    }
}

// The door's posts, 1.05 to 1.5 either side of the doorway's middle at x 3, make one face with the street's wall, which
// keeps the cook 0.3 further in than it is drawn: one who walks out beside the doorway, even in front of a post, is
// led along them into it and out onto the street.
TEST_F(PlayerTest, WalksOutOfTheDoorFromBesideTheDoorway) {
    Build(ModuleType::Door);
    OpenForBusiness();
    for (const float x : {1.2f, 1.6f, 1.86f, 4.14f, 4.4f, 4.8f}) {
        Player().Node().SetPosition({x, 0, 8.3f});
        Steer({0, 1});
        Play(2500ms);
        Steer(Vec2(0));
        Frames();
        EXPECT_GT(Player().Node().Position().z, 10.2f + SolidRadius()) << "from x " << x;
    }
}

// On the pavement the menu board, x 0.7 to 1.5 and z 10.2 to 10.8, stands against the street's wall, and the door's
// left post beside it runs on from 1.5 to 1.95: one who walks in from the street onto the board's front, or between
// it and the doorway, is led past the post's end into the doorway, not held in the corner between board and post.
TEST_F(PlayerTest, WalksInAtTheDoorFromBesideTheMenuBoard) {
    Build(ModuleType::Door);
    OpenForBusiness();
    for (const float x : {0.8f, 1.1f, 1.6f, 1.7f, 1.8f, 1.88f}) {
        Player().Node().SetPosition({x, 0, 12.5f});
        Steer({0, -1});
        Play(6s);
        Steer(Vec2(0));
        Frames();
        EXPECT_LT(Player().Node().Position().z, 9.5f - SolidRadius()) << "from x " << x;
    }
}

// One who walks at the doorway from the street is led into it, at whatever slant he comes, up to half a right angle
// either side of straight up the screen: meeting a post's inner face, or the end of the wall beside it, he slides on
// in, and is not led back out round the post along the street's wall, nor held off the wall past the doorway by what
// stands on the pavement. The door is the same in every world, near the hall's side wall in some of them.
TEST_F(PlayerTest, WalksInAtTheDoorFromTheStreetAtASlant) {
    // The street's wall, and the posts in it, reach from this far inside the door's line to this far in front of it.
    constexpr float WallBack = 0.5f, WallFace = 0.2f;
    constexpr float Slants[] = {-45, -30, -20, -10, 0, 5, 10, 14, 18, 22, 26, 30, 35, 40, 45};
    Build(ModuleType::Door);
    OpenForBusiness();
    for (const int worldID : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(Format("world {0}", worldID));
        if (worldID != 1) {
            while (Lauch::World->MaxWorldID->Value() < worldID) Lauch::World->AddNewWorld();
            ASSERT_TRUE(Travel(worldID));
            Build(ModuleType::Door);
            Build(ModuleType::DiningTable);
            Restart();
            ASSERT_TRUE(Travel(worldID));
            // The welcome back of a world that was left.
            Play(1s);
            if (Game().CanTap("btn_close")) Tap("btn_close");
        }
        const Vec3 doorway = WorldEntity::Current()->Node().Find("Stations/Door")->Position();
        const float inside = doorway.z - WallBack - SolidRadius();
        // Up on the screen is away from the camera, as the joystick steers, and right of it is across the screen.
        const float yaw = glm::radians(Camera::Main()->Node().EulerAngles().y);
        const Vec2 up(std::sin(yaw), std::cos(yaw)), right(std::cos(yaw), -std::sin(yaw));
        for (const float slant : Slants) {
            const float angle = glm::radians(slant);
            const Vec2 way = up * std::cos(angle) + right * std::sin(angle);
            for (const float aside : {-0.6f, 0.f, 0.6f}) {
                // From just off the wall's face, and from further out on the pavement.
                for (const float out : {0.6f, 2.f}) {
                    const Vec3 through = doorway + Vec3(aside, 0, WallFace);
                    const Vec3 from = through - Vec3(way.x, 0, way.y) * (out / -way.y);
                    Player().Node().SetPosition(from);
                    Steer(way);
                    Game().WaitUntil([&] { return Player().Node().Position().z < inside; }, 6);
                    Steer(Vec2(0));
                    Frames();
                    EXPECT_LT(Player().Node().Position().z, inside)
                        << slant << " degrees right of up from " << from.x << ", " << from.z << " to "
                        << Player().Node().Position().x << ", " << Player().Node().Position().z;
                }
            }
        }
    }
}

// Seen from the street, whatever of the door stands over its doorway hides the floor behind it, the higher the further
// in. Once the cook who walks in is past the awning's reach, his face is seen clear of the whole door, both on the
// way straight in and on the way up the screen towards the front tables.
TEST_F(PlayerTest, IsSeenClearOfTheDoorOnceInside) {
    constexpr float FaceHeight = 1.2f, PastTheAwning = 1.4f, FurthestIn = 2.8f, Step = 0.2f;
    constexpr Vec3 Doorway(3, 0, 10);
    Build(ModuleType::Door);
    OpenForBusiness();
    std::vector<MeshItem> door;
    for (const Ref<MeshRenderer>& mesh :
         WorldEntity::Current()->Node().Find("Stations/Door")->GetComponentsInChildren<MeshRenderer>()) {
        if (mesh->IsActiveAndEnabled()) door.push_back(mesh->Item());
    }
    ASSERT_FALSE(door.empty());
    const Camera& camera = *Camera::Main();
    const Vec3 eye = camera.Node().Position(), ahead = camera.Node().Forward();
    const auto depth = [&](const Vec3& point) { return glm::dot(point - eye, ahead); };
    const auto onScreen = [&](const Vec3& point) { return Vec2(camera.WorldToScreenPoint(point)); };
    // Whether a triangle of the door nearer to the eye than the point is drawn over it.
    const auto isHidden = [&](const Vec3& point) {
        const Vec2 seen = onScreen(point);
        for (const MeshItem& item : door) {
            const Mesh& mesh = *item.Shape;
            for (const std::vector<uint32_t>* triangles : {&mesh.Opaque, &mesh.Translucent}) {
                for (size_t i = 0; i + 2 < triangles->size(); i += 3) {
                    Vec3 corners[3];
                    Vec2 seenCorners[3];
                    for (int k = 0; k < 3; ++k) {
                        corners[k] = Vec3(item.Place * Vec4(mesh.Vertices[(*triangles)[i + k]].Position, 1));
                        seenCorners[k] = onScreen(corners[k]);
                    }
                    if (std::min({depth(corners[0]), depth(corners[1]), depth(corners[2])}) > depth(point)) continue;
                    const auto side = [&](int a, int b) {
                        const Vec2 edge = seenCorners[b] - seenCorners[a], to = seen - seenCorners[a];
                        return edge.x * to.y - edge.y * to.x;
                    };
                    const float s0 = side(0, 1), s1 = side(1, 2), s2 = side(2, 0);
                    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
                }
            }
        }
        return false;
    };
    // Up on the screen is away from the camera, as the joystick steers.
    const float yaw = glm::radians(camera.Node().EulerAngles().y);
    const std::pair<const char*, Vec2> ways[] = {{"straight in", {0, -1}},
                                                 {"up the screen", {std::sin(yaw), std::cos(yaw)}}};
    for (const auto& [way, direction] : ways) {
        for (float in = PastTheAwning; in <= FurthestIn; in += Step) {
            const Vec3 feet = Doorway + Vec3(direction.x, 0, direction.y) * (in / -direction.y);
            EXPECT_FALSE(isHidden(feet + Vec3(0, FaceHeight, 0)))
                << way << ", " << in << " in, at " << feet.x << ", " << feet.z;
        }
    }
}

TEST_F(PlayerTest, WalksWithTheJoystickAndReturnsWhenUnstuck) {
    const Vec3 start = Player().Node().Position();
    Game().Press({375, 900});
    Game().Move({375, 1100});
    Play(300ms);
    Game().Release();
    Frames(2);
    EXPECT_NEAR(glm::distance(Player().Node().Position(), start), 0.9f, 0.2f);

    Lauch::Event->FireNow({}, UnstuckEventArg::Create());
    EXPECT_TRUE(Coincide(Player().Node().Position(), start));
}

// A dialog that opens by itself during a walk, as a break does, stops the player, who would walk on unseen under it.
TEST_F(PlayerTest, StopsWalkingWhenADialogTakesTheScreenMidWalk) {
    Game().Press({375, 900});
    Game().Move({375, 1100});
    Play(300ms);
    Lauch::UI->OpenUIForm("UINoAds");
    Play(500ms);
    const Vec3 stopped = Player().Node().Position();
    Play(500ms);
    EXPECT_TRUE(Coincide(Player().Node().Position(), stopped));
    Game().Release();
}

// Walking into a room while a dialog is up, or being found by the courier while it explains itself, leaves the room's
// form for after the dialog, not over it.
TEST_F(PlayerTest, ARoomsFormWaitsForTheDialogOnTheScreen) {
    Build(ModuleType::UpgradeOffice);
    Reopen();
    const auto isShowing = [](std::string_view name) {
        const Ref<UIForm> dialog = Lauch::UI->TopDialog();
        return dialog && dialog->Node().Name == name;
    };
    Lauch::UI->OpenUIForm("UINoAds");
    Play(500ms);
    ASSERT_TRUE(isShowing("UINoAds"));
    StandAt(Station<UpgradeOfficeEntityChild>().Root->GetComponent<BaseRoomModuleBind>()->TouchWork->Node());
    Play(1s);
    EXPECT_TRUE(isShowing("UINoAds"));

    Lauch::UI->CloseUIForm(Lauch::UI->TopDialog());
    Play(1s);
    EXPECT_TRUE(isShowing("UIUpgrade"));
}

}  // namespace game
