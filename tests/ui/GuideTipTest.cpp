#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "characters/StaffedRestaurant.h"
#include "characters/common/PathMove.h"
#include "characters/takeout/TakeoutStates.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/GivesWayToFocus.h"
#include "engine/canvas/GivesWayToInterface.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/content/ContentLibrary.h"
#include "engine/model/MeshRenderer.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Time.h"
#include "game/common/camera/DataControlCamera.h"
#include "progression/guide/GuideTargets.h"
#include "progression/guide/GuideUIEntity.h"
#include "support/GameTest.h"
#include "support/ServiceTest.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuideTip.h"
#include "ui/hud/UIMain.h"
#include "ui/hud/UIPlayer.h"
#include "world/WorldEntity.h"
#include "world/model/LevelInfo.h"
#include "world/money/MoneyKuangChild.h"
#include "world/pickups/AdRewardEntity.h"
#include "world/stations/AreaEntityChild.h"
#include "world/stations/Rooms.h"
#include "world/stations/TrashCanEntityChild.h"

namespace game {
namespace {

constexpr float NearEnough = 500;
constexpr double SettleSeconds = 4;
using namespace std::chrono_literals;

Vec3 OnFloor(Vec2 screenPoint, float height) {
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
    return ray.Origin + ray.Direction * ((height - ray.Origin.y) / ray.Direction.y);
}

Rect OnScreen(const RectTransform& rect) {
    Rect bounds = Rect::Nothing();
    for (const Vec3& corner : rect.WorldCorners())
        bounds = bounds.Including(Vec2(UIComponent::UICamera->WorldToScreenPoint(corner)));
    return bounds;
}

// Where its words are drawn, in its box.
Rect InkOnScreen(const RectTransform& rect) {
    const Rect inked = rect.Node().GetComponent<Label>()->InkedRect();
    Rect bounds = Rect::Nothing();
    for (const Vec2& corner : inked.Corners())
        bounds = bounds.Including(
            Vec2(UIComponent::UICamera->WorldToScreenPoint(rect.Node().LocalToWorld(Vec3(corner, 0)))));
    return bounds;
}

bool IsDrawn(const RectTransform& arrow) {
    return arrow.Node().IsActiveInHierarchy() && arrow.Node().GetComponent<Image>()->Color.a > 0;
}

// Which way an arrow points on the screen: it points up when it is not turned.
Vec2 PointsAlong(const RectTransform& arrow) {
    return Normalized(Vec2(UIComponent::UICamera->WorldToScreenPoint(arrow.Node().LocalToWorld({0, 1, 0})) -
                           UIComponent::UICamera->WorldToScreenPoint(arrow.Node().Position())));
}

// Shows the boost of that kind at the first of the world's points for them, taken as open; the test then puts it where
// it wants it. Null if it can not be shown.
Ref<AdRewardEntity> ShowPickup(AdRewardType type) {
    const Ref<AdRewardEntity> pickup = Lauch::Entity->GetEntity<AdRewardEntity>(
        [type](const AdRewardEntity& each) { return each.BindComponent->AdRewardType == type; });
    if (!pickup) return nullptr;
    Lauch::World->WorldInfo->AreaInfoList.at(0)->UnlockInfo->Unlock();
    WorldEntity::Current()->AdSpawnPoints.at(0)->ID = 1;
    pickup->State = AdRewardEntity::StateType::Active;
    pickup->GM_ShowReward();
    return pickup->State == AdRewardEntity::StateType::Show ? pickup : nullptr;
}

// The first step of a new game points at the starting money; the player is put where that lands at a chosen point of
// the screen.
class GoalArrows : public support::GameTest {
protected:
    // In screen points.
    Vec2 Player() const {
        return Vec2(Camera::Main()->WorldToScreenPoint(WorldEntity::Current()->PlayerNode()->Position()));
    }

    // The middle of him as drawn, round which the arrow beside him stands.
    static Vec2 PlayersMiddle() {
        constexpr float HalfHisHeight = 1;
        return Vec2(Camera::Main()->WorldToScreenPoint(WorldEntity::Current()->PlayerNode()->Position() +
                                                       Vec3(0, HalfHisHeight, 0)));
    }

    static Vec3 Goal() { return WorldEntity::Current()->GetEntityChild<MoneyKuangChild>()->Root->Position(); }

    // The view follows the player, so the goal is seen there once the player has been moved.
    void ShowGoalAt(Vec2 screenPoint) {
        SceneObject& player = *WorldEntity::Current()->PlayerNode();
        // As after a jump to the player: the view does not lean.
        Lauch::Cinema->SetClientControl(player);
        Frames(1);
        const Vec3 pile = Goal();
        player.SetPosition(pile + OnFloor(Player(), pile.y) - OnFloor(screenPoint, pile.y));
    }

    // Whether the rectangle, in screen points, lies over the player anywhere from his feet to the top of his head.
    static bool CoversPlayer(const Rect& area) {
        constexpr float Height = 1.8f;
        const Vec3 feet = WorldEntity::Current()->PlayerNode()->Position();
        for (float up = 0; up <= Height; up += 0.1f) {
            if (area.Contains(Vec2(Camera::Main()->WorldToScreenPoint(feet + Vec3(0, up, 0))))) return true;
        }
        return false;
    }

    static UIGuideTipBind& Tip() { return *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent; }

    // With the goal seen there, once things have settled.
    const RectTransform& ArrowBesideThePlayerFor(Vec2 goal) {
        Frames(2);
        ShowGoalAt(goal);
        Game().Wait(SettleSeconds);
        return *Tip().jiantou;
    }
};

// A goal under the HUD, or off the screen, is pointed at by a flat arrow from the free edge, as is one whose sign, the
// arrow over it, can not be seen. A far one is also led to by the arrow beside the player, never drawn over the other.
// The HUD stays whole and in place; the view keeps to the player, but leans to bring a goal out from under a button
// or a counter where that keeps him in the free middle.
TEST_F(GoalArrows, GoalIsNeverLeftWithoutASignAtTheEdge) {
    Frames(2);
    const Vec2 middle = Player();
    const RectTransform& words = *Tip().jiantou->Node().Parent()->FindBelow("Text")->GetComponent<RectTransform>();
    const Rect line = InkOnScreen(words);
    const CanvasGroup& lineFade = *Tip().jiantou->Node().Parent()->FindBelow("Line")->GetComponent<CanvasGroup>();
    const SceneObject& counters = Lauch::UI->GetUIForm<UIPlayer>()->Node();
    std::vector<Ref<RectTransform>> hud =
        Lauch::UI->GetUIForm<UIMain>()->Node().GetComponentsInChildren<RectTransform>(Search::All);
    std::ranges::copy(counters.GetComponentsInChildren<RectTransform>(Search::All), std::back_inserter(hud));
    std::vector<Rect> atRest;
    for (const Ref<RectTransform>& piece : hud) atRest.push_back(OnScreen(*piece));
    const Vec2 money = OnScreen(*counters.FindBelow("Money")->GetComponent<RectTransform>()).Center();
    const Ref<GivesWayToInterface> sign =
        Lauch::Entity->GetEntity<GuideUIEntity>()->Node().GetComponentInChildren<GivesWayToInterface>();
    struct Case {
        const char* Name;
        Vec2 Goal;
        bool IsPointed;
        bool FadesLine = false;
        bool Leans = false;
        // Where the arrow at the edge finds room beside a goal in view.
        bool HasRoomBeside = true;
    };
    for (const Case& each :
         {Case{"in the free middle", middle + Vec2(120, -100), false},
          // Its arrow over it says where it is.
          Case{"below and to the right, with the screen's edge cutting its pad", middle + Vec2(275, -200), false},
          // Its arrow over it points down at it: one at the edge beside it would be a second one.
          Case{"on the bottom edge, with the edge cutting its pad through its middle", {middle.x + 50, 5}, false},
          Case{"by the button at the bottom left, with the button cutting its pad", {170, 250}, false, false, true},
          // Wholly clear of it, the player would be off the middle; its middle clear, its sign shows it.
          Case{"deep under the button at the bottom left", {60, 200}, false, false, true},
          // As high over the player as this, the arrow over the goal reaches the guidance line however far it sinks,
          // until the view leans down.
          Case{"in the middle, well above the player", middle + Vec2(120, 330), false, false, true},
          // The line stays whole, to be read, and the view leans down as far as keeps the player's counter above the
          // bottom buttons: the goal comes out below the line, but the arrow over the money, heaped up high, still
          // reaches it, so the arrow at the edge points at the goal.
          Case{"so near the guidance line that its arrow would give way",
               {line.Center().x + 60, line.Min.y - 60},
               true,
               false,
               true},
          // Too deep under it for that: the line fades over it, and the arrow at the edge points at it.
          Case{"under the guidance line", line.Center() + Vec2(30, 0), true, true},
          // The line lies between it and the player: the view leans down as well as across to bring it out from
          // under the counter, which stays whole, but the arrow over the money, heaped up high, still reaches the HUD.
          Case{"under the money counter", money, true, false, true, false},
          Case{"just off the left edge", {-30, middle.y}, true},
          // The arrow at the edge stands nearer to the player than twice the orbit of the one beside him.
          Case{"far off the left, level with the player", {-600, middle.y}, true},
          // Its arrow over it stands whole above the edge and points down at it.
          Case{"just off the bottom", {middle.x + 50, -20}, false},
          Case{"further off the bottom, its arrow cut by the edge", {middle.x + 50, -80}, true},
          Case{"far off the top", {middle.x, 2400}, true}, Case{"far off the bottom", {middle.x + 300, -900}, true}}) {
        ShowGoalAt(each.Goal);
        // An arrow over the goal that gave way shows again once it has been clear for a moment.
        Game().Wait(SettleSeconds);
        const Vec2 goal(Camera::Main()->WorldToScreenPoint(Goal()));
        EXPECT_EQ(glm::distance(goal, each.Goal) > 1, each.Leans) << each.Name << ": the view leans";
        const RectTransform& edge = *Tip().EdgeArrow;
        const RectTransform& beside = *Tip().jiantou;
        // Faded over the goal, the line lets it be seen, and stays where it is read.
        EXPECT_EQ(lineFade.Alpha < 1, each.FadesLine) << each.Name << ": the line fades over it";
        EXPECT_LT(glm::distance(OnScreen(words).Center(), line.Center()), 0.5f) << each.Name << ": the line stays";
        for (size_t i = 0; i < hud.size(); ++i)
            EXPECT_EQ(OnScreen(*hud[i]), atRest[i]) << each.Name << ": " << hud[i]->Node().Name << " stays whole";
        EXPECT_EQ(IsDrawn(edge), each.IsPointed) << each.Name << ": pointed at from the edge";
        // A near one has its own arrow over it, unless what stands between leads the way there well aside.
        if (glm::distance(Player(), goal) > NearEnough) {
            EXPECT_TRUE(beside.Node().IsActiveInHierarchy()) << each.Name << ": the arrow beside the player leads";
        } else if (beside.Node().IsActiveInHierarchy()) {
            EXPECT_LT(glm::dot(PointsAlong(beside), Normalized(goal - Player())), std::cos(glm::radians(45.f)))
                << each.Name << ": the arrow beside the player leads to a near goal only round what stands between";
        }
        // Standing at the edge along the way the arrow beside the player would point, the arrow there would seem to
        // be what it points out; both are drawn only where he is led round what stands in the way, elsewhere.
        if (IsDrawn(beside) && IsDrawn(edge)) {
            EXPECT_LT(glm::dot(PointsAlong(beside), Normalized(OnScreen(edge).Center() - OnScreen(beside).Center())),
                      std::cos(glm::radians(15.f)))
                << each.Name << ": the arrow beside the player does not point at the one at the edge";
        }
        if (!IsDrawn(edge)) {
            EXPECT_FALSE(sign->IsGivingWay()) << each.Name << ": the arrow over it is seen";
            continue;
        }
        const RectTransform& shown = edge;
        const Rect arrow = OnScreen(shown);
        EXPECT_EQ(arrow.Intersection({Vec2(0), Vec2(750, 1334)}), arrow) << each.Name << ": on the screen";
        for (const Rect& part : SystemOf<CanvasSystem>().InterfaceCover())
            EXPECT_TRUE(arrow.Intersection(part).IsEmpty()) << each.Name << ": clear of the HUD";
        EXPECT_FALSE(CoversPlayer(arrow)) << each.Name << ": clear of the player";
        // Across the floor from a goal in view, it would seem to point at something on the way.
        if (Rect({Vec2(0), Vec2(750, 1334)}).Contains(goal) && each.HasRoomBeside) {
            EXPECT_LT(glm::distance(goal, arrow.Center()), 2 * arrow.Size().x) << each.Name << ": beside the goal";
        }
        EXPECT_GT(glm::dot(PointsAlong(shown), glm::normalize(goal - arrow.Center())), 0.99f)
            << each.Name << ": points at the goal";
    }
}

// A goal that has lain under a side button for a moment is brought out from under it: the view leans as
// little as clears it, and only across, the player still in the free middle, and leans back once the goal is clear. A
// goal that the view only carries past moves nothing, nor one under it for a moment while he walks; one that stays
// under it as he walks leans the view, which then holds still while he walks on. A look elsewhere takes the view from
// where it leans, with no lean after.
TEST_F(GoalArrows, ViewLeansToBringAGoalOutFromUnderTheHud) {
    Frames(2);
    const Vec2 middle = Player();
    const SceneObject& button = *Lauch::UI->GetUIForm<UIMain>()->Node().FindBelow("btn_Unstuck");
    const Rect buttonAtRest = OnScreen(*button.GetComponent<RectTransform>());
    const Vec2 underButton{buttonAtRest.Max.x - 10, buttonAtRest.Center().y};
    const auto lean = [] { return glm::length(Lauch::Cinema->ShownLean()); };
    const auto expectSeenWithThePlayerInTheMiddle = [&](const char* what) {
        const Vec2 goal(Camera::Main()->WorldToScreenPoint(Goal()));
        EXPECT_GT(glm::distance(goal, underButton), 40) << what << ": the view leans";
        for (const Rect& part : SystemOf<CanvasSystem>().InterfaceCover())
            EXPECT_FALSE(part.Contains(goal)) << what << ": the goal is clear of the HUD";
        EXPECT_FALSE(IsDrawn(*Tip().EdgeArrow)) << what << ": the goal is seen";
        EXPECT_TRUE(Rect({Vec2(100), Vec2(650, 1000)}).Contains(Player())) << what << ": the player is in the middle";
        EXPECT_EQ(OnScreen(*button.GetComponent<RectTransform>()), buttonAtRest) << what << ": the button stays";
    };

    // Under the button now and then, as the player walks.
    for (int pass = 0; pass < 4; ++pass) {
        ShowGoalAt(underButton);
        Game().Wait(0.3);
        ShowGoalAt(middle + Vec2(120, -100));
        Game().Wait(0.3);
    }
    EXPECT_EQ(lean(), 0) << "carried past";
    tarnikhost::ClientControlData& stick = *Lauch::TouchScreen->ClientControlData;
    SceneObject& player = *WorldEntity::Current()->PlayerNode();
    const Vec3 standing = player.Position();
    const auto askWhileWalking = [&](const Vec3& asked, double seconds) {
        // Held where he stands, so that he does not walk onto the money.
        stick.SetPlayerInput({0, 1});
        for (double walked = 0; walked < seconds; walked += Time::UnscaledDelta()) {
            player.SetPosition(standing);
            Lauch::Cinema->AskLean(asked);
            Frames(1);
        }
    };
    // A lean that followed each of his steps would seem to be the view falling behind him.
    askWhileWalking({2, 0, 0}, 1);
    EXPECT_EQ(lean(), 0) << "a moment while he walks";
    askWhileWalking({2, 0, 0}, 1);
    EXPECT_GT(lean(), 1) << "the goal staying under the button as he walks";
    askWhileWalking({4, 0, 0}, 1);
    EXPECT_LT(lean(), 2.1f) << "held while he walks on";
    stick.SetPlayerInput(Vec2(0));
    player.SetPosition(standing);

    ShowGoalAt(underButton);
    Game().Wait(0.3);
    EXPECT_EQ(lean(), 0) << "not at once";
    Game().Wait(1.5);
    expectSeenWithThePlayerInTheMiddle("under the button");
    const float leaned = lean();
    Game().Wait(2);
    EXPECT_NEAR(lean(), leaned, 0.01) << "it holds still, judged from the view without it";

    // The player walks on, and the goal with him, clear of the HUD without the lean.
    player.SetPosition(player.Position() + Lauch::Cinema->ShownLean());
    Game().Wait(0.2);
    EXPECT_GT(lean(), 0) << "a moment longer";
    Game().Wait(1.5);
    EXPECT_EQ(lean(), 0) << "back once it is clear";

    ShowGoalAt(underButton);
    Game().Wait(2);
    ASSERT_GT(lean(), 0);
    const Vec3 view = Camera::Main()->Node().Position();
    Lauch::Cinema->AddObserveData(ObserveTimeData::Create(player, 1));
    Frames(1);
    EXPECT_EQ(lean(), 0) << "while the view looks elsewhere";
    EXPECT_LT(glm::distance(Camera::Main()->Node().Position(), view), 1) << "it sets off from where the view leaned";
    ASSERT_TRUE(PlayUntil([] { return Lauch::Cinema->CanMove(); }, 5s));
    Game().Wait(0.3);
    EXPECT_EQ(lean(), 0) << "none carried over the look";
    Game().Wait(1.5);
    expectSeenWithThePlayerInTheMiddle("back with the player");
}

// A goal that came under a button as he walked, and stayed there as he stopped, is brought out as he stops: he looks
// for it then, and a view that leaned a moment later would first show it hidden.
TEST_F(GoalArrows, AGoalUnderAButtonAsHeStopsIsBroughtOutAtOnce) {
    Frames(2);
    tarnikhost::ClientControlData& stick = *Lauch::TouchScreen->ClientControlData;
    SceneObject& player = *WorldEntity::Current()->PlayerNode();
    const Vec3 standing = player.Position();
    const auto lean = [] { return glm::length(Lauch::Cinema->ShownLean()); };
    const auto ask = [&](double seconds) {
        for (double asked = 0; asked < seconds; asked += Time::UnscaledDelta()) {
            player.SetPosition(standing);
            Lauch::Cinema->AskLean({2, 0, 0});
            Frames(1);
        }
    };
    stick.SetPlayerInput({0, 1});
    ask(0.8);
    EXPECT_EQ(lean(), 0) << "not while he walks";
    stick.SetPlayerInput(Vec2(0));
    ask(0.3);
    EXPECT_GT(lean(), 0.5f) << "as he stops";
}

// A boost that lies in the world under a button is missed as a goal would be: the view leans it out, and it leaves the
// view alone where it is seen.
TEST_F(GoalArrows, PickupUnderAButtonIsBroughtOutFromUnderIt) {
    BuildEverything();
    Restart();
    const Ref<AdRewardEntity> pickup = Lauch::Entity->GetEntity<AdRewardEntity>(
        [](const AdRewardEntity& each) { return each.BindComponent->AdRewardType == AdRewardType::Speed; });
    ASSERT_TRUE(pickup);
    pickup->GM_ShowReward();
    ASSERT_EQ(pickup->State, AdRewardEntity::StateType::Show);
    // The earnings while away are taken first.
    ASSERT_TRUE(PlayUntil([this] { return Game().CanTap("GetButton"); }, 5s));
    Tap("GetButton");
    const SceneObject& button = *Lauch::UI->GetUIForm<UIMain>()->Node().FindBelow("btn_Unstuck");
    const Rect buttonOnScreen = OnScreen(*button.GetComponent<RectTransform>());
    const auto leansFrom = [&](Vec2 screenPoint) {
        pickup->Node().SetPosition(OnFloor(screenPoint, pickup->Node().Position().y));
        Game().Wait(2);
        return glm::length(Lauch::Cinema->ShownLean()) > 0;
    };
    EXPECT_TRUE(leansFrom(buttonOnScreen.Center() - Vec2(0, 40)));
    EXPECT_TRUE(pickup->SeenOnScreen(*Camera::Main()).Intersection(buttonOnScreen).IsEmpty()) << "brought out";
    EXPECT_FALSE(leansFrom(Player() + Vec2(150, 0)));
}

// The arrow at the edge does not lie on a boost that lies in view there: it would hide it and seem to point at it.
TEST_F(GoalArrows, ArrowAtTheEdgeKeepsOffAPickup) {
    const Ref<AdRewardEntity> pickup = ShowPickup(AdRewardType::Money);
    ASSERT_TRUE(pickup);
    Frames(2);
    const Vec2 middle = Player();
    ShowGoalAt({2000, middle.y});
    Game().Wait(SettleSeconds);
    const RectTransform& edge = *Tip().EdgeArrow;
    ASSERT_TRUE(IsDrawn(edge));
    pickup->Node().SetPosition(OnFloor(OnScreen(edge).Center(), pickup->Node().Position().y));
    Game().Wait(SettleSeconds);
    ASSERT_TRUE(IsDrawn(edge));
    EXPECT_TRUE(OnScreen(edge).Intersection(pickup->SeenOnScreen(*Camera::Main())).IsEmpty());
}

// A goal that the player brings into view from beyond the edge has the arrow over it at once: a flat arrow from across
// the floor, standing in for it meanwhile, would seem to point at something else.
TEST_F(GoalArrows, GoalBroughtIntoViewHasItsSignAtOnce) {
    Frames(2);
    const Vec2 middle = Player();
    const Ref<GivesWayToInterface> sign =
        Lauch::Entity->GetEntity<GuideUIEntity>()->Node().GetComponentInChildren<GivesWayToInterface>();
    ShowGoalAt({-30, middle.y});
    Game().Wait(SettleSeconds);
    ASSERT_TRUE(IsDrawn(*Tip().EdgeArrow));
    ASSERT_TRUE(sign->IsGivingWay());

    // Beside the player and up to the left, as a player walks up to a goal that lay off the left edge.
    ShowGoalAt(middle + Vec2(-130, 130));
    Frames(6);
    EXPECT_FALSE(sign->IsGivingWay());
    EXPECT_FALSE(IsDrawn(*Tip().EdgeArrow));
}

// While the view looks at something else, as Builds shows each pad, neither arrow is drawn over what it shows.
TEST_F(GoalArrows, ArrowsStandBackWhileTheViewLooksElsewhere) {
    Frames(2);
    ShowGoalAt({2000, -2400});
    Game().Wait(SettleSeconds);
    ASSERT_TRUE(IsDrawn(*Tip().EdgeArrow));
    ASSERT_TRUE(Tip().jiantou->Node().IsActiveInHierarchy());
    Lauch::Cinema->AddObserveData(ObserveTimeData::Create(*WorldEntity::Current()->PlayerNode(), 2));
    Game().Wait(1);
    EXPECT_FALSE(Lauch::Cinema->CanMove());
    EXPECT_FALSE(IsDrawn(*Tip().EdgeArrow));
    EXPECT_FALSE(Tip().jiantou->Node().IsActiveInHierarchy());
    Game().Wait(SettleSeconds);
    EXPECT_TRUE(IsDrawn(*Tip().EdgeArrow));
}

// The arrow beside the player stays up while a far goal is far, but where its spot lies under the guidance line, or
// over a bubble such as "No seat!", it is not drawn, so that what lies there is read; the goal is in view with the
// arrow over it meanwhile. Once its spot is clear it is drawn again.
TEST_F(GoalArrows, ArrowBesideThePlayerGivesWayToWhatLiesAtItsSpot) {
    // Far below and to the right, in view.
    const RectTransform& beside = ArrowBesideThePlayerFor({650, 80});
    ASSERT_TRUE(IsDrawn(beside));
    ASSERT_FALSE(IsDrawn(*Tip().EdgeArrow));
    const Vec2 spot = OnScreen(beside).Center();
    const auto expectGivesWay = [&](const char* what) {
        EXPECT_TRUE(beside.Node().IsActiveInHierarchy()) << what;
        EXPECT_FALSE(IsDrawn(beside)) << what;
    };
    const auto expectDrawnAgain = [&](const char* what) {
        Game().Wait(SettleSeconds);
        EXPECT_TRUE(IsDrawn(beside)) << what;
    };

    RectTransform& line = *beside.Node().Parent()->FindBelow("Text")->GetComponent<RectTransform>();
    const Vec2 linePlace = line.AnchoredPosition();
    line.SetAnchoredPosition(linePlace + Vec2(beside.Node().LocalPosition() - line.Node().LocalPosition()));
    Frames(2);
    ASSERT_FALSE(OnScreen(line).Intersection(OnScreen(beside)).IsEmpty());
    expectGivesWay("under the guidance line");
    line.SetAnchoredPosition(linePlace);
    expectDrawnAgain("the guidance line back in its place");

    const Vec3 bubbleAt = Camera::Main()->ScreenToWorldPoint({spot, 20});
    SceneObject& bubble = Instantiate(Engine::Current().Content().Prototype(ContentNode::Parse(
        Format("{{position: [{0}, {1}, {2}], scale: 0.0075, components: {{Canvas: {{FaceCamera: true}}}},"
               " children: [{{rect: {{size: [120, 40]}}, components: {{Label: {{Text: No seat!}}}}}}]}}",
               bubbleAt.x, bubbleAt.y, bubbleAt.z),
        "bubble")));
    Frames(2);
    expectGivesWay("over a bubble");
    EXPECT_THAT(SystemOf<CanvasSystem>().VisibleTexts(), testing::Contains("No seat!"));
    bubble.SetActive(false);
    expectDrawnAgain("the bubble gone");

    // The joystick under the player's thumb is no cover: the arrow, pointing down the screen towards the hand that
    // steers, was hidden under it whenever he walked.
    Game().Press({spot.x, Camera::Main()->PixelSize().y - spot.y});
    Game().Wait(SettleSeconds);
    EXPECT_TRUE(IsDrawn(beside)) << "over the joystick";
    Game().Release();
}

// Nor does it stand on what stands on the floor by its spot, furniture or a pile of money, over which it would seem to
// point at that: it keeps to its way from the player, nearer or further along it, within its short orbit.
TEST_F(GoalArrows, ArrowBesideThePlayerKeepsOffWhatStandsAtItsSpot) {
    // Far up and to the right, across open floor.
    const RectTransform& beside = ArrowBesideThePlayerFor({700, 1100});
    ASSERT_TRUE(IsDrawn(beside));
    const Vec2 way = PointsAlong(beside);
    // Across part of its spot, so that one further along its way is clear.
    const Vec2 aside(60, 0);
    const Vec3 at = OnFloor(OnScreen(beside).Center() + aside, 0);
    struct Case {
        const char* Name;
        const char* Box;
        float Height;
    };
    for (const Case& each : {Case{"a bin", "Size: [0.6, 1.1, 0.6]", 1.1f},
                             Case{"a pile of money", "Size: [0.6, 1, 0.6], IsTrigger: true, DrawnHeight: 1.4", 1.4f}}) {
        SCOPED_TRACE(each.Name);
        SceneObject& thing = Instantiate(Engine::Current().Content().Prototype(ContentNode::Parse(
            Format("{{position: [{0}, 0, {1}], components: {{BoxCollider: {{{2}}}}}}}", at.x, at.z, each.Box),
            "thing")));
        Game().Wait(1);
        const Rect seen =
            CanvasSystem::BoxOnScreen(*Camera::Main(), at - Vec3(0.3f, 0, 0.3f), at + Vec3(0.3f, each.Height, 0.3f));
        EXPECT_TRUE(IsDrawn(beside));
        EXPECT_TRUE(OnScreen(beside).Intersection(seen).IsEmpty())
            << "off it"
            << " arrow " << OnScreen(beside).Min.x << "," << OnScreen(beside).Min.y << " " << OnScreen(beside).Max.x
            << "," << OnScreen(beside).Max.y << " thing " << seen.Min.x << "," << seen.Min.y << " " << seen.Max.x << ","
            << seen.Max.y << " mid " << PlayersMiddle().x << "," << PlayersMiddle().y << " way " << way.x << ","
            << way.y;
        const Rect arrow = OnScreen(beside);
        EXPECT_EQ(arrow.Intersection({Vec2(0), Vec2(750, 1334)}), arrow) << "whole on the screen";
        EXPECT_GT(glm::dot(PointsAlong(beside), way), 0.99f) << "pointing the same way";
        EXPECT_GT(glm::dot(Normalized(OnScreen(beside).Center() - PlayersMiddle()), way), 0.99f) << "along its way";
        thing.Destroy();
        Game().Wait(1);
    }
}

// Among tables that stand all round him, it stays beside him, drawn over one of them, rather than out by the edge of
// the screen where the floor is clear, where it would read as a second arrow at the edge.
TEST_F(GoalArrows, ArrowBesideThePlayerStaysBesideHimAmongTables) {
    const RectTransform& beside = ArrowBesideThePlayerFor({700, 1100});
    ASSERT_TRUE(IsDrawn(beside));
    const Vec3 feet = WorldEntity::Current()->PlayerNode()->Position();
    // Tables side by side, up to a few steps from him every way, with room for him alone.
    constexpr float Spacing = 1.2f;
    constexpr int Rings = 3;
    for (int x = -Rings; x <= Rings; ++x) {
        for (int z = -Rings; z <= Rings; ++z) {
            if (x == 0 && z == 0) continue;
            Instantiate(Engine::Current().Content().Prototype(ContentNode::Parse(
                Format("{{position: [{0}, 0, {1}], components: {{BoxCollider: {{Size: [1.2, 0.9, 1.2]}}}}}}",
                       feet.x + static_cast<float>(x) * Spacing, feet.z + static_cast<float>(z) * Spacing),
                "table")));
        }
    }
    Game().Wait(1);
    ASSERT_EQ(WorldEntity::Current()->PlayerNode()->Position(), feet) << "he stands among them";
    EXPECT_TRUE(IsDrawn(beside));
    EXPECT_FALSE(CoversPlayer(OnScreen(beside))) << "off him";
    // Round the middle of him, not much further than his own height.
    constexpr float Beside = 220;
    EXPECT_LT(glm::distance(OnScreen(beside).Center(), PlayersMiddle()), Beside) << "beside him";
}

// The guide's step of that kind for that station runs, with everything before it done.
template <GameEventType Type, ModuleType Module, int ID>
class GuideStep : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        const Ref step = World().GameEventFor(Type, Module, ID);
        DoEverythingBefore(*step);
        step->CurrentPrgress->SetValue(GameEventProgress::Start);
        Reopen();
    }

    // Where the guide leads to.
    static Vec3 Goal() {
        const Ref<GuideUIEntity> guide = Lauch::Entity->GetEntity<GuideUIEntity>();
        return guide->GuideTarget->CanShowGuideUIEntity(*guide->Data->GameEventInfo, true).value();
    }
};

// The step that builds that station.
template <ModuleType Module, int ID>
using UnlockStep = GuideStep<GameEventType::Unlock, Module, ID>;

// The step that leads to the second oven, whose pad shows its price.
class SecondOvenStep : public UnlockStep<ModuleType::Produce, 2> {};

// The guidance line stays where it is read, and whole: words seen through are hard to read, and an arrow drawn through
// them hides them. Once the goal has lain under it for a moment while the player stands, the view leans down as little
// as brings the goal below it, the player still in the free middle; the goal's price is read beside the line
// meanwhile. A goal that the view only carries past, as the player walks, changes nothing.
TEST_F(SecondOvenStep, ViewBringsTheGoalOutFromUnderTheGuidanceLineWhichStaysWhole) {
    const SceneObject& tip = Lauch::UI->GetUIForm<UIGuideTip>()->Node();
    const CanvasGroup& fade = *tip.FindBelow("Line")->GetComponent<CanvasGroup>();
    const RectTransform& words = *tip.FindBelow("Text")->GetComponent<RectTransform>();
    const SceneObject& pad =
        WorldEntity::Current()
            ->GetEntityChild<ProduceEntityChild>([](ProduceEntityChild& oven) { return oven.Data->ModuleID == 2; })
            ->UnlockUINode();
    const std::string price = pad.Find("Front/Tag")->GetComponentInChildren<Label>()->Text;
    ASSERT_FALSE(price.empty());
    const Vec2 line = OnScreen(words).Center();
    const auto showPriceAt = [&](Vec2 screenPoint) {
        SceneObject& player = Player().Node();
        Lauch::Cinema->SetClientControl(player);
        Frames(1);
        const Vec3 tag = pad.Find("Front/Tag")->Position();
        player.SetPosition(player.Position() + OnFloor(Vec2(Camera::Main()->WorldToScreenPoint(tag)), tag.y) -
                           OnFloor(screenPoint, tag.y));
    };
    const auto lean = [] { return glm::length(Lauch::Cinema->ShownLean()); };
    const auto isPriceClearOfTheLine = [&] {
        Rect tag = Rect::Nothing();
        for (const Vec3& corner : pad.Find("Front/Tag")->GetComponent<RectTransform>()->WorldCorners())
            tag = tag.Including(Vec2(Camera::Main()->WorldToScreenPoint(corner)));
        const std::vector<std::string> texts = SystemOf<CanvasSystem>().VisibleTexts();
        return std::ranges::find(texts, price) != texts.end() && tag.Intersection(OnScreen(words)).IsEmpty();
    };
    const auto keepsMarkersOff = [&] {
        return std::ranges::any_of(SystemOf<CanvasSystem>().InterfaceCover(),
                                   [&](const Rect& part) { return !part.Intersection(OnScreen(words)).IsEmpty(); });
    };
    const Vec2 underTheLine = Vec2(line.x + 60, OnScreen(words).Min.y - 30), clear = line - Vec2(0, 400);

    for (int pass = 0; pass < 4; ++pass) {
        showPriceAt(underTheLine);
        Game().Wait(0.3);
        EXPECT_EQ(fade.Alpha, 1) << "carried past";
        showPriceAt(clear);
        Game().Wait(0.3);
    }
    EXPECT_EQ(lean(), 0) << "carried past";
    showPriceAt(underTheLine);
    Game().Wait(0.3);
    EXPECT_EQ(lean(), 0) << "not at once";
    EXPECT_TRUE(isPriceClearOfTheLine()) << "beside the line meanwhile";
    Game().Wait(2);
    EXPECT_EQ(fade.Alpha, 1) << "whole over the goal";
    EXPECT_TRUE(keepsMarkersOff()) << "no arrow or label is drawn over its words";
    EXPECT_GT(lean(), 0) << "the view leans";
    const Vec2 goal(Camera::Main()->WorldToScreenPoint(pad.Position()));
    EXPECT_LT(goal.y, OnScreen(words).Min.y) << "the goal below the line";
    EXPECT_TRUE(isPriceClearOfTheLine()) << "its price read below it";
    const Vec2 player(Camera::Main()->WorldToScreenPoint(Player().Node().Position()));
    EXPECT_TRUE(Rect({Vec2(100, 300), Vec2(650, 1000)}).Contains(player)) << "the player is in the middle";
    EXPECT_LT(glm::distance(OnScreen(words).Center(), line), 0.5f) << "in its place";
    // The line's words pulse, and the view does not sway with them.
    float least = lean(), most = lean();
    for (double waited = 0; waited < 1; waited += Time::UnscaledDelta()) {
        Frames(1);
        least = std::min(least, lean());
        most = std::max(most, lean());
    }
    EXPECT_LT(most - least, 0.02f) << "it holds still";

    showPriceAt(clear);
    Game().Wait(2);
    EXPECT_EQ(lean(), 0) << "back once the goal is clear";
    EXPECT_EQ(fade.Alpha, 1);
}

// A boost lying under the line is leaned out from under it too, as the goal is, rather than fading the words.
TEST_F(SecondOvenStep, PickupUnderTheGuidanceLineIsBroughtOutAndTheLineStaysWhole) {
    const SceneObject& tip = Lauch::UI->GetUIForm<UIGuideTip>()->Node();
    const CanvasGroup& fade = *tip.FindBelow("Line")->GetComponent<CanvasGroup>();
    const RectTransform& words = *tip.FindBelow("Text")->GetComponent<RectTransform>();
    const Ref<AdRewardEntity> pickup = ShowPickup(AdRewardType::Speed);
    ASSERT_TRUE(pickup);
    // The goal, the oven's pad, lies clear below the line, so that only the pickup asks for the view to lean.
    const SceneObject& pad =
        WorldEntity::Current()
            ->GetEntityChild<ProduceEntityChild>([](ProduceEntityChild& oven) { return oven.Data->ModuleID == 2; })
            ->UnlockUINode();
    SceneObject& player = Player().Node();
    Lauch::Cinema->SetClientControl(player);
    Frames(1);
    const Vec2 line = OnScreen(words).Center();
    player.SetPosition(player.Position() +
                       OnFloor(Vec2(Camera::Main()->WorldToScreenPoint(pad.Position())), pad.Position().y) -
                       OnFloor(line - Vec2(0, 400), pad.Position().y));
    // Placed as seen once the view is back from showing the step's goal.
    Game().Wait(SettleSeconds);
    ASSERT_EQ(glm::length(Lauch::Cinema->ShownLean()), 0);
    pickup->Node().SetPosition(OnFloor(line - Vec2(60, 70), pickup->Node().Position().y));
    ASSERT_FALSE(pickup->SeenOnScreen(*Camera::Main()).Intersection(OnScreen(words)).IsEmpty());
    Game().Wait(3);
    EXPECT_GT(glm::length(Lauch::Cinema->ShownLean()), 0) << "the view leans";
    EXPECT_TRUE(pickup->SeenOnScreen(*Camera::Main()).Intersection(OnScreen(words)).IsEmpty()) << "brought out";
    EXPECT_EQ(fade.Alpha, 1) << "the line stays whole";
}

// The step that builds the manager's office, whose pad lies in the kitchen's far corner, high on the screen.
class OfficeStep : public UnlockStep<ModuleType::UpgradeOffice, 1> {};

// A goal above the guidance line, under the counters, would only slide along under them were the view to lean across,
// and to bring it out below the line the view would lean down so far that the cook would work under the bottom
// buttons: the view leans down no further than brings the pad's middle out beside the line's words, below the
// counters, and the arrow at the edge points at the pad, clear of the HUD.
TEST_F(OfficeStep, GoalUnderTheCountersAboveTheGuidanceLineIsBroughtOutBesideTheWordsAndPointedAt) {
    const UIGuideTipBind& tip = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent;
    const SceneObject& pad = Station<UpgradeOfficeEntityChild>().UnlockUINode();
    const auto seen = [](const Vec3& place) { return Vec2(Camera::Main()->WorldToScreenPoint(place)); };
    // Under the diamond and hanger counters, and under the money counter, with the line between the pad and him.
    for (const Vec2& at : {Vec2(610, 1194), Vec2(300, 1204)}) {
        SCOPED_TRACE(Format("pad at {0}, {1}", at.x, at.y));
        SceneObject& player = Player().Node();
        Lauch::Cinema->SetClientControl(player);
        Frames(1);
        player.SetPosition(player.Position() + OnFloor(seen(pad.Position()), pad.Position().y) -
                           OnFloor(at, pad.Position().y));
        Game().Wait(3);
        const Vec2 middle = seen(pad.Position());
        for (const Rect& part : SystemOf<CanvasSystem>().InterfaceCover())
            EXPECT_FALSE(part.Contains(middle)) << "the pad's middle clear of the HUD";
        const RectTransform& edge = *tip.EdgeArrow;
        ASSERT_TRUE(IsDrawn(edge)) << "the pad is pointed at from the edge";
        EXPECT_GT(glm::dot(PointsAlong(edge), Normalized(seen(pad.Position()) - OnScreen(edge).Center())), 0.95f);
        for (const Rect& part : SystemOf<CanvasSystem>().InterfaceCover())
            EXPECT_TRUE(OnScreen(edge).Intersection(part).IsEmpty()) << "the arrow clear of the HUD";
    }
}

// The step that leads to the hiring office, whose pad lies behind the kitchen's back wall, reached round through the
// dining room.
class HiringOfficeStep : public UnlockStep<ModuleType::Hr, 1> {
protected:
    // Moves the player so that the goal is seen there, in screen points, without the view's lean, and lets the view
    // settle; returns the goal.
    Vec3 StandWhereTheGoalIsSeenAt(Vec2 seenAt) {
        SceneObject& player = Player().Node();
        Lauch::Cinema->SetClientControl(player);
        Frames(1);
        const Vec3 goal = Goal();
        player.SetPosition(player.Position() + OnFloor(Vec2(Camera::Main()->WorldToScreenPoint(goal)), goal.y) -
                           OnFloor(seenAt, goal.y));
        Lauch::Cinema->SetClientControl(player);
        Game().Wait(3);
        return goal;
    }

    // From the player, in screen points.
    static Vec2 SeenFromPlayer(const Vec3& place) {
        const Camera& camera = *Camera::Main();
        return Normalized(Vec2(camera.WorldToScreenPoint(place)) -
                          Vec2(camera.WorldToScreenPoint(Player().Node().Position())));
    }
};

// The arrow beside the player points along the way he can walk: toward the first bend of the way round a wall that
// stands in the straight line, and straight at a place that he sees across open floor. From the kitchen the place
// lies off the screen beyond the wall, and the arrow at the edge, which points at it through the wall, is drawn with
// the one that leads round, but faint and as a marker of the place, so that the one to follow stands out.
TEST_F(HiringOfficeStep, ArrowBesideThePlayerPointsTheWayHeCanWalk) {
    struct Case {
        const char* Name;
        Vec3 Standing;
        bool IsLedRound;
    };
    for (const Case& each : {Case{"in the kitchen, the back wall between", {3, 0, -2}, true},
                             Case{"in the dining room, in plain sight", {-4.7f, 0, 1}, false}}) {
        Player().Node().SetPosition(each.Standing);
        Lauch::Cinema->SetClientControl(Player().Node());
        Game().Wait(1);
        const UIGuideTipBind& tip = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent;
        const RectTransform& beside = *tip.jiantou;
        ASSERT_TRUE(beside.Node().IsActiveInHierarchy()) << each.Name << ": the place is far";
        // From the kitchen the place lies off the screen, from the dining room under a side button.
        ASSERT_TRUE(IsDrawn(*tip.EdgeArrow)) << each.Name << ": pointed at from the edge";
        EXPECT_EQ(IsDrawn(beside), each.IsLedRound) << each.Name << ": drawn with the arrow at the edge";
        // Two arrows alike that point apart would leave him not knowing which to follow.
        const float edgeOpacity = tip.EdgeArrow->Node().GetComponent<Image>()->Color.a;
        EXPECT_EQ(edgeOpacity < 1, each.IsLedRound) << each.Name << ": the arrow at the edge is faint";
        const auto pictureOf = [](const RectTransform& arrow) { return arrow.Node().GetComponent<Image>()->Sprite; };
        EXPECT_EQ(pictureOf(*tip.EdgeArrow) != pictureOf(beside), each.IsLedRound)
            << each.Name << ": and drawn as a marker of the place, not as a second arrow";
        const auto degreesTo = [&](const Vec3& place) {
            return glm::degrees(std::acos(std::clamp(glm::dot(PointsAlong(beside), SeenFromPlayer(place)), -1.f, 1.f)));
        };
        std::vector<Vec3> way;
        SystemOf<Navigation>().FindPath(Player().Node().Position(), Goal(), PlayersPenalties(), way);
        ASSERT_FALSE(way.empty()) << each.Name;
        if (each.IsLedRound) {
            ASSERT_GE(way.size(), 2U) << each.Name << ": the way bends";
            EXPECT_LT(degreesTo(way.front()), 3) << each.Name << ": toward the first bend";
            EXPECT_GT(degreesTo(Goal()), 20) << each.Name << ": not into the wall";
        } else {
            EXPECT_LT(degreesTo(Goal()), 3) << each.Name << ": straight at the place";
        }
    }
}

// From the dining room, a step round the end of a row of chairs is no way to show: pushed at the place he slides past
// it, and the way beyond leads about as the arrow at the edge points, so that one alone is drawn, solid, and no arrow
// points off aside of the place.
TEST_F(HiringOfficeStep, NoArrowLeadsAsideRoundAChairHeSlidesPast) {
    Player().Node().SetPosition({-0.6f, 0, 3.6f});
    Lauch::Cinema->SetClientControl(Player().Node());
    Game().Wait(1);
    const UIGuideTipBind& tip = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent;
    ASSERT_TRUE(IsDrawn(*tip.EdgeArrow));
    EXPECT_FALSE(IsDrawn(*tip.jiantou)) << "one arrow";
    EXPECT_EQ(tip.EdgeArrow->Node().GetComponent<Image>()->Color.a, 1) << "solid";
    constexpr float MostAside = 25;
    EXPECT_GT(glm::dot(PointsAlong(*tip.jiantou), SeenFromPlayer(Goal())), std::cos(glm::radians(MostAside)))
        << "the way shown leads toward the place";
}

// The office's pad under the buttons at the top left, beside the guidance line and at its height, is brought out from
// under them once he stands: across alone it would slide under the line, so the view leans down as well, and the line
// stays whole rather than fading over it.
TEST_F(HiringOfficeStep, PadUnderTheUpperButtonsBesideTheLineIsBroughtOut) {
    SceneObject& player = Player().Node();
    const SceneObject& tip = Lauch::UI->GetUIForm<UIGuideTip>()->Node();
    const CanvasGroup& fade = *tip.FindBelow("Line")->GetComponent<CanvasGroup>();
    const Rect words = OnScreen(*tip.FindBelow("Text")->GetComponent<RectTransform>());
    for (const Vec2& seenAt : {Vec2(60, words.Center().y - 60), Vec2(40, words.Center().y - 35)}) {
        SCOPED_TRACE(Format("the pad seen at {0}, {1}", seenAt.x, seenAt.y));
        const Vec3 goal = StandWhereTheGoalIsSeenAt(seenAt);
        EXPECT_GT(glm::length(Lauch::Cinema->ShownLean()), 0) << "the view leans";
        EXPECT_EQ(fade.Alpha, 1) << "the line stays whole";
        const Vec2 pad(Camera::Main()->WorldToScreenPoint(goal));
        for (const Rect& part : SystemOf<CanvasSystem>().InterfaceCover())
            EXPECT_FALSE(part.Contains(pad)) << "the pad is clear of the HUD";
        EXPECT_FALSE(words.Contains(pad)) << "and of the line";
        const Vec2 standing(Camera::Main()->WorldToScreenPoint(player.Position()));
        EXPECT_TRUE(Rect({Vec2(100, 300), Vec2(650, 1000)}).Contains(standing)) << "the player is in the middle";
    }
}

// A pad under the level box, above the line: too high for the view to lean out, so the line fades over the way to it
// and the arrow at the edge points at it, from beside the line's words rather than over them.
TEST_F(HiringOfficeStep, ArrowAtTheEdgeKeepsOffTheWordsOfTheFadedLine) {
    const SceneObject& tip = Lauch::UI->GetUIForm<UIGuideTip>()->Node();
    const RectTransform& edge = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent->EdgeArrow;
    for (const Vec2& seenAt : {Vec2(100, 1234), Vec2(160, 1190)}) {
        SCOPED_TRACE(Format("the pad seen at {0}, {1}", seenAt.x, seenAt.y));
        StandWhereTheGoalIsSeenAt(seenAt);
        const Rect words = InkOnScreen(*tip.FindBelow("Text")->GetComponent<RectTransform>());
        ASSERT_TRUE(IsDrawn(edge)) << "pointed at from the edge";
        EXPECT_TRUE(OnScreen(edge).Intersection(words).IsEmpty()) << "beside the words";
    }
}

// A pad beyond the screen's top behind the counters, but for slivers between them, keeps its price with it: beside a
// counter, with no pad in sight, the price reads as the price of nothing. The goal's pad, so hidden, is pointed at
// from the free edge instead.
TEST_F(HiringOfficeStep, PadHiddenBehindTheCountersKeepsItsPriceWithIt) {
    SceneObject& player = Player().Node();
    const UIGuideTipBind& tip = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent;
    const auto seen = [](const Vec3& place) { return Vec2(Camera::Main()->WorldToScreenPoint(place)); };
    struct Case {
        const char* Name;
        const SceneObject& Pad;
        Vec2 SeenAt;
        bool IsGoal;
    };
    for (const Case& each :
         {Case{"the goal's, behind the diamonds", Station<HRRoomEntityChild>().UnlockUINode(), {690, 1380}, true},
          Case{"the oven's level, behind the money", Oven().LevelUINode(), {430, 1340}, false}}) {
        SCOPED_TRACE(each.Name);
        Lauch::Cinema->SetClientControl(player);
        Frames(1);
        const Vec3 middle = each.Pad.Position();
        player.SetPosition(player.Position() + OnFloor(seen(middle), middle.y) - OnFloor(each.SeenAt, middle.y));
        Lauch::Cinema->SetClientControl(player);
        Game().Wait(1);
        ASSERT_LT(glm::distance(seen(middle), each.SeenAt), 2) << "the view does not lean";
        const SceneObject& tag = *each.Pad.Find("Front/Tag");
        const std::string price = tag.GetComponentInChildren<Label>()->Text;
        ASSERT_FALSE(price.empty());
        EXPECT_EQ(std::ranges::count(SystemOf<CanvasSystem>().VisibleTexts(), price), 0) << "no price by the counters";
        EXPECT_FALSE(tag.GetComponent<GivesWayToFigures>()->IsGivingWay()) << "it stays with its pad";
        if (!each.IsGoal) continue;
        const RectTransform& edge = *tip.EdgeArrow;
        ASSERT_TRUE(IsDrawn(edge)) << "the goal is pointed at from the edge";
        EXPECT_GT(glm::dot(PointsAlong(edge), Normalized(seen(Goal()) - OnScreen(edge).Center())), 0.95f);
    }
}

// The step that builds the first expansion, whose pad lies beyond the kitchen's back wall, up by the guidance line as
// the cook works at the counter.
class ExpandStep : public UnlockStep<ModuleType::Area, 1> {};

// The view leans down to bring the pad out from under the guidance line only as far as keeps the cook, and the counter
// he works at in front of him, above the buttons along the bottom: leaned further, he would work under them. The pad
// is then out below the line, or the line or an arrow at the edge shows it, and the view holds still.
TEST_F(ExpandStep, ViewLeansNoFurtherThanKeepsTheCookAndHisCounterAboveTheBottomButtons) {
    // Of the floor before his feet, in world units, what the counter's top and front cover as drawn.
    constexpr float CounterReach = 2;
    // The interface's margin, in screen points.
    constexpr float Margin = 24;
    SceneObject& player = Player().Node();
    const SceneObject& tip = Lauch::UI->GetUIForm<UIGuideTip>()->Node();
    const CanvasGroup& fade = *tip.FindBelow("Line")->GetComponent<CanvasGroup>();
    const Rect words = OnScreen(*tip.FindBelow("Text")->GetComponent<RectTransform>());
    const auto seen = [](const Vec3& place) { return Vec2(Camera::Main()->WorldToScreenPoint(place)); };
    // Behind the counter's end, from where the pad is seen just below the line, its arrow up in the line.
    player.SetPosition(Desk().GetWorkNode().Position() * Vec3(1, 0, 1) - Vec3(4, 0, 0));
    Lauch::Cinema->SetClientControl(player);
    Frames(1);
    ASSERT_LT(seen(Goal()).y, words.Min.y);
    ASSERT_GT(seen(Goal()).y, words.Min.y - 100);
    Game().Wait(SettleSeconds);

    const UIMain& hud = *Lauch::UI->GetUIForm<UIMain>();
    float bottomRow = 0;
    for (const char* button : {"btn_Unstuck", "btn_FocusGoal"})
        bottomRow = std::max(bottomRow, OnScreen(*hud.Node().FindBelow(button)->GetComponent<RectTransform>()).Max.y);
    const Vec3 feet = player.Position();
    const Vec3 ahead = Camera::Main()->Node().Forward();
    const Vec3 counter = feet - glm::normalize(Vec3(ahead.x, 0, ahead.z)) * CounterReach;
    EXPECT_GT(seen(feet).y, bottomRow + Margin) << "his feet above the bottom buttons";
    EXPECT_GT(seen(counter).y, bottomRow + Margin) << "and the counter before them";
    const bool isOut = seen(Goal()).y < words.Min.y;
    EXPECT_TRUE(isOut || fade.Alpha < 1 || IsDrawn(*Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent->EdgeArrow))
        << "the pad is out from under the line, or shown through it or from the edge";
    float least = glm::length(Lauch::Cinema->ShownLean()), most = least;
    for (double waited = 0; waited < 2; waited += Time::UnscaledDelta()) {
        Frames(1);
        least = std::min(least, glm::length(Lauch::Cinema->ShownLean()));
        most = std::max(most, glm::length(Lauch::Cinema->ShownLean()));
    }
    EXPECT_LT(most - least, 0.02f) << "it holds still";
}

// Standing at a table's chair, the pad in plain sight up the screen beyond the bin, the way first takes a step round
// the chair and then leads on past the bin. The arrow he follows points on along it, sliding past the chair, and not
// along that step, which led off sideways, away from the pad he saw.
TEST_F(ExpandStep, ArrowLeadsPastTheChairHeStandsAtTowardAPadInSight) {
    for (const Vec3& standing : {Vec3(1.5f, 0, 2), Vec3(1.5f, 0, 2.5f), Vec3(1.5f, 0, 3), Vec3(2, 0, 2)}) {
        SCOPED_TRACE(Format("standing at {0}, {1}", standing.x, standing.z));
        SceneObject& player = Player().Node();
        player.SetPosition(standing);
        Lauch::Cinema->SetClientControl(player);
        Game().Wait(1);
        const Camera& camera = *Camera::Main();
        const Vec2 seen(camera.WorldToScreenPoint(player.Position())), pad(camera.WorldToScreenPoint(Goal()));
        ASSERT_TRUE((Rect{Vec2(0), camera.PixelSize()}).Contains(pad)) << "in sight";
        std::vector<Vec3> way;
        SystemOf<Navigation>().FindPath(player.Position(), Goal(), PlayersPenalties(), way);
        ASSERT_GE(way.size(), 3U) << "the way bends round the chair first";
        const UIGuideTipBind& tip = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent;
        const RectTransform& followed = IsDrawn(*tip.jiantou) ? *tip.jiantou : *tip.EdgeArrow;
        ASSERT_TRUE(IsDrawn(followed));
        EXPECT_GT(glm::dot(PointsAlong(followed), Normalized(pad - seen)), std::cos(glm::radians(45.f)))
            << "toward the pad";
        constexpr float Walk = 3;
        const Vec3 along = OnFloor(seen + PointsAlong(followed) * 100.f, player.Position().y) - player.Position();
        CharacterController& body = *player.GetComponent<CharacterController>();
        const Vec3 reached = body.WalkToward(player.Position() + Normalized(along) * Walk, Walk, 0.25f);
        EXPECT_GT(glm::distance(reached, player.Position()), Walk * 0.6f) << "he walks on along it";
    }
}

// Beside a table by the front wall, the pad far up the screen beyond the tables, the way first leads past the table's
// chair to the foot of the side wall, and then up along it. The arrow beside him does not point at that bend, into the
// wall, but on along the way, up the room: pushed along it, he slides past the chair and walks on.
TEST_F(ExpandStep, ArrowBesideATableByTheWallLeadsOnAlongTheWayAndNotIntoTheWall) {
    for (const Vec3& standing : {Vec3(-4, 0, 8), Vec3(-4, 0, 8.5f)}) {
        SCOPED_TRACE(Format("standing at {0}, {1}", standing.x, standing.z));
        SceneObject& player = Player().Node();
        player.SetPosition(standing);
        Lauch::Cinema->SetClientControl(player);
        Game().Wait(1);
        const UIGuideTipBind& tip = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent;
        ASSERT_TRUE(IsDrawn(*tip.jiantou));
        const Camera& camera = *Camera::Main();
        const Vec2 seen(camera.WorldToScreenPoint(player.Position()));
        const Vec3 along =
            Normalized(OnFloor(seen + PointsAlong(*tip.jiantou) * 100.f, player.Position().y) - player.Position());
        const auto wayLeft = [&](const Vec3& from) {
            std::vector<Vec3> way;
            SystemOf<Navigation>().FindPath(from, Goal(), PlayersPenalties(), way);
            float length = 0;
            for (Vec3 at = from; const Vec3& corner : way)
                length += glm::distance(engine::OnFloor(at), engine::OnFloor(std::exchange(at, corner)));
            return length;
        };
        const Vec2 pad(camera.WorldToScreenPoint(Goal()));
        EXPECT_GT(glm::dot(PointsAlong(*tip.jiantou), Normalized(pad - seen)), std::cos(glm::radians(60.f)))
            << "up the room, toward the pad";
        constexpr float Walk = 3;
        CharacterController& body = *player.GetComponent<CharacterController>();
        const Vec3 reached = body.WalkToward(player.Position() + along * Walk, Walk, 0.25f);
        EXPECT_LT(wayLeft(reached), wayLeft(player.Position()) - Walk / 2) << "pushed along it, he walks on";
    }
}

// The lot's pad lies above the guidance line, by the counters at the top, as he stands by the counter: its price, out
// from under the line, is read beside the pad and not below the line, where it stood over the bin's lid and seemed to
// be the bin's.
TEST_F(ExpandStep, PriceOfAPadAboveTheLineIsNotReadBelowIt) {
    const SceneObject& pad =
        WorldEntity::Current()
            ->GetEntityChild<AreaEntityChild>([](AreaEntityChild& area) { return area.Data->ModuleID == 1; })
            ->UnlockUINode();
    const RectTransform& words =
        *Lauch::UI->GetUIForm<UIGuideTip>()->Node().FindBelow("Text")->GetComponent<RectTransform>();
    const auto seen = [](const RectTransform& rect) {
        Rect bounds = Rect::Nothing();
        for (const Vec3& corner : rect.WorldCorners())
            bounds = bounds.Including(Vec2(Camera::Main()->WorldToScreenPoint(corner)));
        return bounds;
    };
    const RectTransform& tag = *pad.Find("Front/Tag")->GetComponent<RectTransform>();
    const std::string price = tag.Node().GetComponentInChildren<Label>()->Text;
    SceneObject& player = Player().Node();
    Lauch::Cinema->SetClientControl(player);
    for (const float along : {0.6f, 1.0f, 1.4f}) {
        SCOPED_TRACE(Format("{0} along the counter", along));
        // Screen right, on the floor.
        player.SetPosition(Vec3(2.6f, 0, 1.2f) + Vec3(-0.82f, 0, 0.57f) * along);
        Game().Wait(3);
        const Rect line = OnScreen(words), face = seen(*pad.Find("Face")->GetComponent<RectTransform>()),
                   shown = seen(tag);
        ASSERT_GT(face.Center().y, line.Max.y) << "the pad above the line";
        const std::vector<std::string> texts = SystemOf<CanvasSystem>().VisibleTexts();
        EXPECT_NE(std::ranges::find(texts, price), texts.end());
        EXPECT_TRUE(shown.Intersection(line).IsEmpty());
        EXPECT_GT(shown.Max.y, line.Min.y) << "below the line";
    }
}

// A lot's sign names the level at which it opens, under a padlock. Once the player has that level the lot waits only
// for its turn, and the sign says that it opens soon: players at level 3 read "Level 3" under a padlock as broken.
TEST_F(SecondOvenStep, ALotsSignNamesItsLevelUntilThatIsReachedAndThenSaysThatItOpensSoon) {
    const Ref<AreaEntityChild> lot = WorldEntity::Current()->GetEntityChild<AreaEntityChild>(
        [](AreaEntityChild& area) { return area.BindComponent->LockTip->IsActiveSelf(); });
    ASSERT_TRUE(lot);
    const SceneObject& sign = *lot->BindComponent->LockTip;
    const int opensAt = lot->Data->GetAreaUnlockLevel();
    BindableIntSave& level = *World().LevelInfo->Level;
    ASSERT_LT(level.Value(), opensAt);
    const auto isShown = [&](std::string_view part) { return sign.Find(part)->IsActiveInHierarchy(); };
    EXPECT_TRUE(isShown("Padlock"));
    EXPECT_TRUE(isShown("Face/Level"));
    EXPECT_EQ(lot->BindComponent->lb_level->Text(), ToText(opensAt));
    EXPECT_FALSE(isShown("Face/Soon"));

    level.SetValue(opensAt);
    Frames(1);
    ASSERT_TRUE(sign.IsActiveSelf()) << "still locked: its turn has not come";
    EXPECT_FALSE(isShown("Padlock"));
    EXPECT_FALSE(isShown("Face/Level"));
    EXPECT_FALSE(isShown("Face/Word"));
    EXPECT_TRUE(isShown("Face/Soon"));
    EXPECT_EQ(sign.Find("Face/Soon")->GetComponent<Label>()->Text, "Coming soon");
}

// The step that levels the second oven, whose pad lies beyond the oven's ring, behind the worktable that runs from the
// oven's end to the bin.
class SecondOvenLevelStep : public GuideStep<GameEventType::Level, ModuleType::Produce, 2> {
protected:
    static constexpr float OnThePad = 0.8f;

    static Vec2 Toward(const Vec3& from, const Vec3& to) {
        const Camera& camera = *Camera::Main();
        return Normalized(Vec2(camera.WorldToScreenPoint(to)) - Vec2(camera.WorldToScreenPoint(from)));
    }

    // Holds the joystick from `from` for at most `seconds`, steered every tenth of a second along the way on the screen
    // that `aim` gives, y up, as a player steers; true once he stands on the pad.
    bool IsWalkedToThePad(const Vec3& from, float seconds, const std::function<Vec2(const Vec3& pad)>& aim) {
        constexpr float Push = 150, Step = 0.1f;
        SceneObject& player = Player().Node();
        player.SetPosition(from);
        Lauch::Cinema->SetClientControl(player);
        Game().Wait(0.3);
        const Vec3 pad = Goal() * Vec3(1, 0, 1);
        const auto isOnThePad = [&] { return glm::distance(player.Position() * Vec3(1, 0, 1), pad) <= OnThePad; };
        Game().Press({375, 900});
        for (float t = 0; t < seconds && !isOnThePad(); t += Step) {
            const Vec2 way = aim(pad);
            // The window's points run down the screen.
            Game().Move(Vec2(375, 900) + Vec2(way.x, -way.y) * Push);
            Game().Wait(Step);
        }
        Game().Release();
        return isOnThePad();
    }
};

// From the pad the cook leaves down the screen, toward the counter and the tables: he slides along the worktable and
// on past the bin. Where the bin stood out beyond its side, every such push slid into the corner between the
// two and stopped there, met head on, and players took him for stuck. So with his hands full: the stack that he holds
// out over the worktable, pushed at a slant, met the bin beyond it, and stepped back from it he stood there for good.
TEST_F(SecondOvenLevelStep, PushedDownTheScreenFromThePadHeWalksOutPastTheBin) {
    constexpr float Push = 150, Seconds = 2.2f, Out = 3;
    SceneObject& player = Player().Node();
    const Vec3 pad = Goal() * Vec3(1, 0, 1);
    for (const bool isCarrying : {false, true}) {
        if (isCarrying) {
            for (int pizza = 0; pizza < 3; ++pizza) Player().GetItem(NewItem(ProduceItemType::Pizza));
        }
        for (const Vec3& from : {pad + Vec3(0, 0, 0.8f), pad + Vec3(0.2f, 0, 0.3f), pad + Vec3(0.25f, 0, 2)}) {
            for (const Vec2& push :
                 {Vec2(0, Push), Vec2(-0.15f, 0.8f) * Push, Vec2(-0.4f, 1) * Push, Vec2(0.3f, 1) * Push}) {
                SCOPED_TRACE(Format("{0}from {1}, {2}, pushed {3}, {4}", isCarrying ? "carrying, " : "", from.x, from.z,
                                    push.x, push.y));
                player.SetPosition(from);
                Lauch::Cinema->SetClientControl(player);
                Game().Wait(0.2);
                Game().Press({375, 900});
                Game().Move(Vec2(375, 900) + push / 2.f);
                Game().Move(Vec2(375, 900) + push);
                Game().Wait(Seconds);
                Game().Release();
                EXPECT_GT(glm::distance(player.Position(), from), Out);
            }
        }
    }
}

// Pushed from the oven's ring straight at the pad, the cook meets the worktable; the arrow beside him then says to go
// round the bin, and a player who follows it, keeping his thumb where it was while the arrow is hidden a moment, and
// walks at the pad once it is near, comes to the pad. The arrow lay over the pad's price there, or pointed down the
// screen under the joystick, and was hidden: players pushed at the worktable for minutes.
TEST_F(SecondOvenLevelStep, FollowingTheArrowBesideHimFromTheRingHeComesToThePad) {
    const SceneObject& player = Player().Node();
    const RectTransform& beside = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent->jiantou;
    for (const Vec3& from : {Vec3(-0.8f, 0, -3.5f), Vec3(-0.6f, 0, -3.9f), Vec3(-0.9f, 0, -3), Vec3(0.2f, 0, -3.3f)}) {
        SCOPED_TRACE(Format("from {0}, {1}", from.x, from.z));
        bool isArrowSeen = false;
        std::optional<Vec2> thumb;
        EXPECT_TRUE(IsWalkedToThePad(from, 5, [&](const Vec3& pad) {
            if (IsDrawn(beside)) {
                thumb = PointsAlong(beside);
                isArrowSeen = true;
            } else if (!thumb || !beside.Node().IsActiveInHierarchy()) {
                thumb = Toward(player.Position(), pad);
            }
            return *thumb;
        }));
        EXPECT_TRUE(isArrowSeen);
    }
}

// Before the bin, the way to the pad goes round its far end, past the worktable's: pushed at the pad from there, his
// body slides that way. A stack in hand, which passes over the low worktable, meets the bin first and was led round its
// near end, into the nook between the bin and the worktable, where he was then held against it for good.
TEST_F(SecondOvenLevelStep, CarryingAStackAndPushedAtThePadFromBeforeTheBinHeGoesRoundItsFarEnd) {
    const SceneObject& player = Player().Node();
    for (int pizza = 0; pizza < 3; ++pizza) Player().GetItem(NewItem(ProduceItemType::Pizza));
    for (const Vec3& from : {Vec3(-1.84f, 0, -0.48f), Vec3(-1.6f, 0, -0.4f), Vec3(-2.1f, 0, -0.45f)}) {
        SCOPED_TRACE(Format("from {0}, {1}", from.x, from.z));
        EXPECT_TRUE(IsWalkedToThePad(from, 3, [&](const Vec3& pad) { return Toward(player.Position(), pad); }));
        EXPECT_EQ(std::ssize(Player().itemEntities), 3);
    }
}

// The step that expands the restaurant once the second oven stands: the way there from the oven's front goes round the
// bin at the worktable's end, and bends at the bin's corner.
class SecondExpansionStep : public UnlockStep<ModuleType::Area, 2> {};

// The arrow beside him is drawn by his middle, above his feet: pointed at that corner, it seemed to point at the bin
// itself, and players led round it went to the bin. It points off the bin, below it, as the way goes.
TEST_F(SecondExpansionStep, ArrowBesideThePlayerLedRoundTheBinDoesNotPointAtIt) {
    const auto& oven = *WorldEntity::Current()->GetEntityChild<ProduceEntityChild>(
        [](ProduceEntityChild& view) { return view.Data->ModuleID == 2; });
    std::vector<Ref<TrashCanEntityChild>> bins;
    WorldEntity::Current()->GetEntitiesChild<TrashCanEntityChild>([](const TrashCanEntityChild&) { return true; },
                                                                  &bins);
    ASSERT_FALSE(bins.empty());
    SceneObject& player = Player().Node();
    // Before the oven's far end, where the arrow beside him is drawn, and a step from the bin by the oven's ring, where
    // it may give way to the arrow at the edge once it points as that one does.
    struct Case {
        const char* Name;
        Vec3 FromOven;
        bool IsBesideDrawn;
    };
    for (const Case& each :
         {Case{"before the far end", {1, 0, 2}, true}, Case{"by the ring", {-0.5f, 0, 1.8f}, false}}) {
        SCOPED_TRACE(each.Name);
        player.SetPosition(oven.Root->Position() * Vec3(1, 0, 1) + each.FromOven);
        Lauch::Cinema->SetClientControl(player);
        Game().Wait(1.5);
        const RectTransform& beside = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent->jiantou;
        if (each.IsBesideDrawn) {
            ASSERT_TRUE(IsDrawn(beside));
        } else if (!IsDrawn(beside)) {
            continue;
        }
        const Vec3 feet = player.Position();
        const auto nearer = [&](const auto& a, const auto& b) {
            return glm::distance(a->Root->Position(), feet) < glm::distance(b->Root->Position(), feet);
        };
        const TrashCanEntityChild& bin = **std::ranges::min_element(bins, nearer);
        const Camera& camera = *Camera::Main();
        Rect seen = Rect::Nothing();
        for (const Ref<BoxCollider>& box : bin.Root->GetComponentsInChildren<BoxCollider>()) {
            if (box->IsTrigger) continue;
            const Footprint shape = box->WorldFootprint();
            const Vec2 reach = shape.Reach();
            seen = seen.Including(
                CanvasSystem::BoxOnScreen(camera, {shape.Center.x - reach.x, shape.Bottom, shape.Center.y - reach.y},
                                          {shape.Center.x + reach.x, shape.Top, shape.Center.y + reach.y}));
        }
        ASSERT_FALSE(seen.IsEmpty());
        const Vec2 from = OnScreen(beside).Center(), way = PointsAlong(beside);
        ASSERT_GT(glm::dot(Normalized(seen.Center() - from), way), 0) << "the bin ahead";
        float meets = -1;
        for (float along = 0; along < glm::distance(from, seen.Center()) * 2 && meets < 0; along += 4) {
            if (seen.Contains(from + way * along)) meets = along;
        }
        EXPECT_LT(meets, 0) << "its line meets the bin " << meets << " points on";
    }
}

// Just inside the door, the pad of the second expansion lies in plain view between the counters and the guidance line,
// with its price, while the arrow over it gives way to the counters and the way there leads round the tables. The arrow
// beside him leads alone: a marker of the place, set down clear of the tables on the way in toward the middle of the
// screen, stood alone on the floor, and players took it for a mark on it.
TEST_F(SecondExpansionStep, PadInPlainViewBelowTheCountersHasNoMarkerOutOnTheFloor) {
    SceneObject& player = Player().Node();
    player.SetPosition({1, 0, 7.5f});
    Lauch::Cinema->SetClientControl(player);
    Game().Wait(2);
    const Camera& camera = *Camera::Main();
    const Vec2 pad(camera.WorldToScreenPoint(Goal()));
    const UIGuideTipBind& tip = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent;
    const Rect line = InkOnScreen(*tip.jiantou->Node().Parent()->FindBelow("Text")->GetComponent<RectTransform>());
    ASSERT_GT(pad.y, line.Max.y) << "above the line";
    ASSERT_TRUE(
        Lauch::Entity->GetEntity<GuideUIEntity>()->Node().GetComponentInChildren<GivesWayToInterface>()->IsGivingWay())
        << "the arrow over it gives way";
    EXPECT_TRUE(IsDrawn(*tip.jiantou)) << "the arrow beside him leads";
    EXPECT_FALSE(IsDrawn(*tip.EdgeArrow)) << "no marker";
}

// The step that sends the player to the oven's ring, behind the counter from the dining room, once the first table
// stands between the two.
class TakeFromOvenStep : public GuideStep<GameEventType::GetItem, ModuleType::Produce, 1> {};

// Round the first table the arrow he follows shows the way he would take at a glance: round the table's near end and
// past the counter's end, toward the oven off the screen. It never leads back away from the oven, as it did along a
// bend a step round a chair, or round the table's far end where its chairs' ground had closed the way past the counter
// that his body fits through, nor up at the foot of the wall beyond the table's other chair, where the bin's ring lies,
// as though the ring were the oven's. Where that way points as the arrow at the edge does, that one alone is drawn,
// solid.
TEST_F(TakeFromOvenStep, ArrowBesideThePlayerLeadsTheNearWayRoundATable) {
    struct Case {
        const char* Name;
        Vec3 FromTable;
        bool IsTheEdgesAlone = false;
    };
    for (const Case& each :
         {Case{"beside the table, the counter beyond it", {-0.8f, 0, 2}},
          Case{"before the table's middle", {0, 0, 1.5f}}, Case{"by its chair that faces the counter", {1.9f, 0, 0}},
          Case{"by its other chair, the bin's ring up the screen", {-1.5f, 0, 1}, true}}) {
        SceneObject& player = Player().Node();
        player.SetPosition(Table().Root->Position() * Vec3(1, 0, 1) + each.FromTable);
        Lauch::Cinema->SetClientControl(player);
        Game().Wait(1);
        const UIGuideTipBind& tip = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent;
        const RectTransform& followed = IsDrawn(*tip.jiantou) ? *tip.jiantou : *tip.EdgeArrow;
        ASSERT_TRUE(IsDrawn(followed)) << each.Name;
        if (each.IsTheEdgesAlone) {
            EXPECT_EQ(&followed, tip.EdgeArrow.Get()) << each.Name << ": one arrow";
        }
        EXPECT_EQ(tip.EdgeArrow->Node().GetComponent<Image>()->Color.a < 1, &followed == tip.jiantou.Get())
            << each.Name << ": the arrow at the edge faint only beside another";
        const Camera& camera = *Camera::Main();
        const Vec2 seen(camera.WorldToScreenPoint(player.Position()));
        const Vec2 toGoal = Normalized(Vec2(camera.WorldToScreenPoint(Goal())) - seen);
        EXPECT_GT(glm::dot(PointsAlong(followed), toGoal), std::cos(glm::radians(45.f))) << each.Name << ": toward it";
        // Pushed along it, he walks on, sliding past a chair at most, and is not held against the table.
        constexpr float Walk = 3;
        const Vec3 way = OnFloor(seen + PointsAlong(followed) * 100.f, player.Position().y) - player.Position();
        CharacterController& body = *player.GetComponent<CharacterController>();
        const Vec3 reached = body.WalkToward(player.Position() + Normalized(way) * Walk, Walk, 0.25f);
        EXPECT_GT(glm::distance(reached, player.Position()), Walk * 0.6f) << each.Name << ": he walks on along it";
    }
}

// Over the cook the arrow over the goal is not drawn: faint, it read as an orange shape through him, and the ring it
// marks lies beside him. Clear of him it is drawn whole again.
TEST_F(TakeFromOvenStep, ArrowOverTheGoalIsNotDrawnOverTheCook) {
    const SceneObject& arrow = Lauch::Entity->GetEntity<GuideUIEntity>()->Node();
    const auto opacity = [&] {
        float most = 0;
        for (const Ref<MeshRenderer>& mesh : arrow.GetComponentsInChildren<MeshRenderer>())
            most = std::max(most, mesh->Tint.a);
        return most;
    };
    SceneObject& player = Player().Node();
    const Vec3 ring = Goal() * Vec3(1, 0, 1);
    // Just up the screen from the ring, under the arrow over it; then off toward the counter.
    for (const auto& [from, drawn] : {std::pair{Vec3(-0.5f, 0, -0.8f), 0.f}, std::pair{Vec3(-2.5f, 0, 2), 1.f}}) {
        player.SetPosition(ring + from);
        Lauch::Cinema->SetClientControl(player);
        Game().Wait(2);
        ASSERT_TRUE(arrow.IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(opacity(), drawn) << "standing " << glm::length(from) << " from the ring";
    }
}

// Beside his head, clear of him, it is drawn whole: judged by the corners of its box, which stand well out from the
// pointed shape, it faded away as he came by the end of the hall's back wall toward the second oven's pad.
TEST_F(SecondOvenStep, ArrowOverTheGoalBesideTheCooksHeadIsDrawnWhole) {
    const SceneObject& arrow = Lauch::Entity->GetEntity<GuideUIEntity>()->Node();
    SceneObject& player = Player().Node();
    player.SetPosition({-2.75f, 0, -5.9f});
    Lauch::Cinema->SetClientControl(player);
    Game().Wait(2);
    ASSERT_TRUE(arrow.IsActiveInHierarchy());
    // All the way up and down as it bobs.
    float least = 1;
    for (double waited = 0; waited < 2; waited += Time::UnscaledDelta()) {
        Frames(1);
        for (const Ref<MeshRenderer>& mesh : arrow.GetComponentsInChildren<MeshRenderer>())
            least = std::min(least, mesh->Tint.a);
    }
    EXPECT_EQ(least, 1);
}

// The step that sends the player, his hands full of plates, to the bin's ring in the dining room, past the tables.
class RubbishStep : public GuideStep<GameEventType::PutOut, ModuleType::TrashCan, 1> {};

// Between the tables, the corner of a table's chairs stands in the straight line to the ring, but a push straight at it
// slides him past that corner, to where nothing stands in the line: the arrow beside him points at the ring, or gives
// way to the ring's own arrow, and never at a bend of the way round the chairs.
TEST_F(RubbishStep, ArrowBesideThePlayerPointsStraightPastAChairThatHeSlidesPast) {
    struct Case {
        const char* Name;
        Vec3 Standing;
    };
    for (const Case& each : {Case{"before the chairs' corner", {-3.45f, 0, 3.7f}},
                             Case{"nearer the gap between the tables", {-3.2f, 0, 3.7f}}}) {
        SceneObject& player = Player().Node();
        player.SetPosition(each.Standing);
        if (Player().CurrentProduceItemType == ProduceItemType::None)
            Player().GetItem(NewItem(ProduceItemType::Rubbish));
        Lauch::Cinema->SetClientControl(player);
        Game().Wait(1);
        CharacterController& body = *player.GetComponent<CharacterController>();
        const auto isInTheLine = [&] {
            std::vector<Vec3> way;
            SystemOf<Navigation>().FindPath(player.Position(), Goal(), PlayersPenalties(), way);
            return !way.empty() && body.ReachAlong(way.back() - player.Position(), body.Radius - body.SkinWidth,
                                                   player.Position().y + 0.6f) < 1;
        };
        ASSERT_TRUE(isInTheLine()) << each.Name << ": something stands in the straight line";
        const RectTransform& beside = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent->jiantou;
        const Vec2 seen(Camera::Main()->WorldToScreenPoint(player.Position()));
        const Vec2 toGoal = Normalized(Vec2(Camera::Main()->WorldToScreenPoint(Goal())) - seen);
        if (beside.Node().IsActiveInHierarchy()) {
            EXPECT_GT(glm::dot(PointsAlong(beside), toGoal), std::cos(glm::radians(3.f)))
                << each.Name << ": straight at the ring";
        }
        // Pushed straight at the ring, he comes past the chairs: short of it, as on it he would drop the plates.
        const float far = glm::distance(player.Position(), Goal());
        Game().Press({375, 900});
        for (int frame = 0; frame < 120 && isInTheLine(); ++frame) {
            const Vec2 toRing = Vec2(Camera::Main()->WorldToScreenPoint(Goal())) -
                                Vec2(Camera::Main()->WorldToScreenPoint(player.Position()));
            // The screen's y runs up, the joystick's down.
            Game().Move(Vec2(375, 900) + Normalized(Vec2(toRing.x, -toRing.y)) * 110.f);
            Frames(1);
        }
        Game().Release();
        EXPECT_FALSE(isInTheLine()) << each.Name << ": walked straight past the chairs";
        EXPECT_LT(glm::distance(player.Position(), Goal()), far - 0.5f) << each.Name << ": nearer the ring";
    }
}

// The step that sends the player, his hands empty, to a table left with plates.
class ClearTableStep : public GuideStep<GameEventType::GetItem, ModuleType::DiningTable, 1> {};

// Beside the first table, its chair between him and the plates, the way to the table's middle leads round the chair.
// But a push straight at the table slides him past the chair, or brings him into the table's touch over it, where he
// takes the plates: the arrow over the table is the only one, and none beside him points off round the chair.
TEST_F(ClearTableStep, OneArrowWhereAChairStandsBetweenHimAndTheTable) {
    DiningTableEntityChild& table = Table();
    table.State = ModuleWorkType::WaitClear;
    table.rubbishCount = 3;
    table.BindComponent->RubbishObj->SetActive(true);
    SceneObject& player = Player().Node();
    player.SetPosition(table.Root->Position() * Vec3(1, 0, 1) + Vec3(2, 0, 0));
    Lauch::Cinema->SetClientControl(player);
    Game().Wait(1);
    ASSERT_EQ(Player().CurrentProduceItemType, ProduceItemType::None) << "not yet at the table";
    std::vector<Vec3> way;
    SystemOf<Navigation>().FindPath(player.Position(), Goal(), PlayersPenalties(), way);
    ASSERT_GE(way.size(), 2U) << "the way bends round the chair";
    EXPECT_FALSE(IsDrawn(*Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent->jiantou)) << "one arrow";
    CharacterController& body = *player.GetComponent<CharacterController>();
    player.SetPosition(body.WalkToward(Goal(), 2, 0.25f));
    Game().Wait(0.5);
    EXPECT_EQ(Player().CurrentProduceItemType, ProduceItemType::Rubbish) << "pushed straight, he takes the plates";
}

// The step that asks for the counter's first level, whose pad lies before the counter's front by the head of the queue,
// on the dining room's side.
class CounterLevelStep : public GuideStep<GameEventType::Level, ModuleType::CashierDesk, 1> {
protected:
    static SceneObject& Pad() {
        return *WorldEntity::Current()
                    ->GetEntityChild<CashierDeskEntityChild>([](const CashierDeskEntityChild& each) {
                        return each.UnlockStationView::Record().ModuleID == 1;
                    })
                    ->Root->Find("LevelPad");
    }
};

// Pushed at from the tables, the pad is reached without a step into the queue's lane, whose rope would hold him.
TEST_F(CounterLevelStep, PadIsWalkedToFromTheTablesWithoutCrossingTheQueue) {
    for (const Vec3& from : {Vec3(-1.6f, 0, 4.75f), Vec3(-1.6f, 0, 0.6f), Vec3(2.4f, 0, 8.6f)}) {
        Player().Node().SetPosition(from);
        Lauch::Cinema->SetClientControl(Player().Node());
        Game().Wait(0.5);
        bool isInTheLane = false;
        Game().Press({375, 900});
        for (int frame = 0; frame < 300 && glm::distance(Player().Node().Position(), Goal()) > 0.3f; ++frame) {
            const Camera& camera = *Camera::Main();
            const Vec2 toPad =
                Vec2(camera.WorldToScreenPoint(Goal())) - Vec2(camera.WorldToScreenPoint(Player().Node().Position()));
            // The screen's y runs up, the joystick's down.
            Game().Move(Vec2(375, 900) + Normalized(Vec2(toPad.x, -toPad.y)) * 110.f);
            Frames(1);
            const Vec3 at = Player().Node().Position();
            isInTheLane = isInTheLane || (at.x > 4.5f && at.x < 6.05f && at.z > 0.9f && at.z < 6.1f);
        }
        Game().Release();
        EXPECT_LT(glm::distance(Player().Node().Position(), Goal()), 0.3f) << from.x << ", " << from.z;
        EXPECT_FALSE(isInTheLane) << from.x << ", " << from.z;
    }
}

// From inside the queue's lane, a step from a pad put across the rope, the rope stands between: the arrow beside the
// player, which a near place does without, points down the lane, the way round. Across open floor, as near, it is not
// drawn.
TEST_F(CounterLevelStep, ArrowBesideThePlayerLeadsRoundWhatStandsBetweenHimAndANearPlace) {
    Pad().SetPosition({7, 0, 2.1f});
    struct Case {
        const char* Name;
        Vec3 Standing;
        bool IsLedRound;
    };
    for (const Case& each : {Case{"in the queue's lane by the counter", {5, 0, 2.5f}, true},
                             Case{"beside the pad, on open floor", {8, 0, 3.5f}, false}}) {
        Player().Node().SetPosition(each.Standing);
        Lauch::Cinema->SetClientControl(Player().Node());
        Game().Wait(1);
        const Camera& camera = *Camera::Main();
        const Vec2 player(camera.WorldToScreenPoint(Player().Node().Position()));
        ASSERT_LT(glm::distance(player, Vec2(camera.WorldToScreenPoint(Goal()))), NearEnough) << each.Name;
        const RectTransform& beside = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent->jiantou;
        ASSERT_EQ(IsDrawn(beside), each.IsLedRound) << each.Name;
        if (!each.IsLedRound) continue;
        std::vector<Vec3> way;
        SystemOf<Navigation>().FindPath(Player().Node().Position(), Goal(), PlayersPenalties(), way);
        ASSERT_GE(way.size(), 2U) << each.Name << ": the way bends";
        const Vec2 toBend = Normalized(Vec2(camera.WorldToScreenPoint(way.front())) - player);
        // At the bend, or turned off the rope's end that stands there.
        EXPECT_GT(glm::dot(PointsAlong(beside), toBend), std::cos(glm::radians(27.f))) << each.Name << ": to the bend";
        EXPECT_LT(glm::dot(PointsAlong(beside), Normalized(Vec2(camera.WorldToScreenPoint(Goal())) - player)),
                  std::cos(glm::radians(45.f)))
            << each.Name << ": not into the rope";
    }
}

// Far along the tables from the counter, the way leads round the next table's chairs and then on, about as the arrow
// at the edge points at the pad: that one alone is drawn, solid, for two that point alike read as two places.
TEST_F(CounterLevelStep, OneArrowWhereTheWayPointsAsTheArrowAtTheEdge) {
    for (const Vec3& standing : {Vec3(-5.2f, 0, 3.6f), Vec3(-5, 0, 3)}) {
        SCOPED_TRACE(Format("standing at {0}, {1}", standing.x, standing.z));
        Player().Node().SetPosition(standing);
        Lauch::Cinema->SetClientControl(Player().Node());
        Game().Wait(1);
        const UIGuideTipBind& tip = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent;
        ASSERT_TRUE(tip.jiantou->Node().IsActiveInHierarchy()) << "the pad is far";
        ASSERT_TRUE(IsDrawn(*tip.EdgeArrow));
        EXPECT_FALSE(IsDrawn(*tip.jiantou)) << "one arrow";
        EXPECT_EQ(tip.EdgeArrow->Node().GetComponent<Image>()->Color.a, 1) << "solid";
    }
}

// From the street before the door, the counter lies off the left edge, and the arrow at the edge points at it. A guest
// who comes to stand at its spot has it step off him, as it would seem to point at him.
TEST_F(CounterLevelStep, ArrowAtTheEdgeKeepsOffTheGuests) {
    ASSERT_TRUE(PlayUntil([] { return Desk().CashierLineUp->LineUpCount() >= 1; }, 60s));
    Player().Node().SetPosition(Desk().Root->Position() + Vec3(-5, 0, 12));
    Lauch::Cinema->SetClientControl(Player().Node());
    Game().Wait(1);
    const RectTransform& edge = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent->EdgeArrow;
    ASSERT_TRUE(IsDrawn(edge));
    const Vec2 spot = OnScreen(edge).Center();
    SceneObject& guest = FirstInLine()->Node();
    const auto isOverHim = [&] {
        constexpr float Height = 1.6f;
        for (float up = 0; up <= Height; up += 0.1f) {
            if (OnScreen(edge).Contains(Vec2(Camera::Main()->WorldToScreenPoint(guest.Position() + Vec3(0, up, 0)))))
                return true;
        }
        return false;
    };
    // Held with his middle at the spot.
    constexpr float HalfHisHeight = 60;
    for (int frame = 0; frame < 20; ++frame) {
        guest.SetPosition(OnFloor(spot - Vec2(0, HalfHisHeight), 0));
        Frames(1);
    }
    ASSERT_TRUE(IsDrawn(edge));
    EXPECT_FALSE(isOverHim());
}

// The courier of a running rush order, out of sight, is pointed at by his face at the free edge, with an arrow that
// points at him, clear of the HUD and of the guide's own arrow at the edge, which points at something else. It shows
// from the moment his countdown starts until the order is over, and not while he is seen.
TEST_F(StaffedRestaurant, CourierOutOfSightIsPointedAtUntilHisOrderIsOver) {
    SpecialTakeoutCharacterEntity& courier = SendTheFirstCourier();
    SpecialOrderManager& orders = *World().SpecialOrderManager;
    ASSERT_TRUE(Reaches<SpecialTakeoutCharacter::WaitItemState>(courier, 60s));
    const UIGuideTipBind& tip = *Lauch::UI->GetUIForm<UIGuideTip>()->BindComponent;
    const RectTransform& pointer = *tip.OrderPointer;
    const Vec3 at = courier.Node().Position();
    const auto isShownFrom = [&](Vec3 offset) {
        Player().Node().SetPosition(at + offset);
        Lauch::Cinema->SetClientControl(Player().Node());
        Game().Wait(1);
        return pointer.Node().IsActiveInHierarchy();
    };
    // His dialog, which starts the countdown, shows him.
    EXPECT_FALSE(isShownFrom({10, 0, 0}));
    Tap("btn_ok");
    ASSERT_TRUE(PlayUntil([&] { return courier.CanPutItem(); }, 2s));
    EXPECT_FALSE(isShownFrom({0, 0, 2})) << "beside him";

    const Rect screen{Vec2(0), Vec2(750, 1334)};
    for (const Vec3& offset : {Vec3(8, 0, 0), Vec3(-8, 0, 0), Vec3(0, 0, 8), Vec3(0, 0, -8), Vec3(10, 0, 10)}) {
        const std::string name = Format("from {0}, {1}", offset.x, offset.z);
        ASSERT_TRUE(isShownFrom(offset)) << name;
        const Rect drawn = OnScreen(pointer);
        EXPECT_EQ(drawn.Intersection(screen), drawn) << name << ": on the screen";
        for (const Rect& part : SystemOf<CanvasSystem>().InterfaceCover())
            EXPECT_TRUE(drawn.Intersection(part).IsEmpty()) << name << ": clear of the HUD";
        if (IsDrawn(*tip.EdgeArrow)) {
            EXPECT_TRUE(drawn.Intersection(OnScreen(*tip.EdgeArrow)).IsEmpty()) << name << ": clear of the guide's";
        }
        const RectTransform& arrow = *tip.OrderPointerArrow;
        const Vec2 him(Camera::Main()->WorldToScreenPoint(at + Vec3(0, 1, 0)));
        EXPECT_GT(glm::dot(PointsAlong(arrow), Normalized(him - OnScreen(arrow).Center())),
                  std::cos(glm::radians(10.f)))
            << name << ": points at him";
    }
    orders.SpecialOrderData->State->SetValue(GameEventProgress::Finish);
    EXPECT_FALSE(isShownFrom({8, 0, 0})) << "once the order is over";
}

}  // namespace
}  // namespace game
