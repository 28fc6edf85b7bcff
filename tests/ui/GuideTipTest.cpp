#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/GivesWayBySliding.h"
#include "engine/canvas/GivesWayToInterface.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/content/ContentLibrary.h"
#include "game/common/camera/DataControlCamera.h"
#include "progression/guide/GuideUIEntity.h"
#include "support/GameTest.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuideTip.h"
#include "ui/hud/UIMain.h"
#include "ui/hud/UIPlayer.h"
#include "world/WorldEntity.h"
#include "world/money/MoneyKuangChild.h"
#include "world/pickups/AdRewardEntity.h"

namespace game {
namespace {

constexpr float NearEnough = 500;
constexpr double SettleSeconds = 4;

// The first step of a new game points at the starting money; the player is put where that lands at a chosen point of
// the screen.
class GoalArrows : public support::GameTest {
protected:
    static Vec3 OnFloor(Vec2 screenPoint, float height) {
        const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
        return ray.Origin + ray.Direction * ((height - ray.Origin.y) / ray.Direction.y);
    }

    // In screen points.
    Vec2 Player() const {
        return Vec2(Camera::Main()->WorldToScreenPoint(WorldEntity::Current()->PlayerNode()->Position()));
    }

    static Vec3 Goal() { return WorldEntity::Current()->GetEntityChild<MoneyKuangChild>()->Root->Position(); }

    // The view follows the player, so the goal is seen there once the player has been moved.
    void ShowGoalAt(Vec2 screenPoint) {
        const Vec3 pile = Goal();
        SceneObject& player = *WorldEntity::Current()->PlayerNode();
        player.SetPosition(pile + OnFloor(Player(), pile.y) - OnFloor(screenPoint, pile.y));
    }

    static Rect OnScreen(const RectTransform& rect) {
        Rect bounds = Rect::Nothing();
        for (const Vec3& corner : rect.WorldCorners())
            bounds = bounds.Including(Vec2(UIComponent::UICamera->WorldToScreenPoint(corner)));
        return bounds;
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
    static bool IsDrawn(const RectTransform& arrow) {
        return arrow.Node().IsActiveInHierarchy() && arrow.Node().GetComponent<Image>()->Color.a > 0;
    }
};

// A goal under the HUD, or off the screen, is pointed at by a flat arrow from the free edge, as is one whose sign, the
// arrow over it, can not be seen. A far one is also led to by the arrow beside the player, never drawn over the other.
// The view keeps to the player.
TEST_F(GoalArrows, GoalIsNeverLeftWithoutASignAtTheEdge) {
    Frames(2);
    const Vec2 middle = Player();
    const Rect line = OnScreen(*Tip().jiantou->Node().Parent()->FindBelow("Text")->GetComponent<RectTransform>());
    const GivesWayBySliding& lineSlide =
        *Tip().jiantou->Node().Parent()->FindBelow("Line")->GetComponent<GivesWayBySliding>();
    // The side buttons slide out of its way; the level and the counters, looked at all the time, stay whole.
    const SceneObject& counters = Lauch::UI->GetUIForm<UIPlayer>()->Node();
    std::vector<Ref<GivesWay>> hud =
        Lauch::UI->GetUIForm<UIMain>()->Node().GetComponentsInChildren<GivesWay>(Search::All);
    std::ranges::copy(counters.GetComponentsInChildren<GivesWay>(Search::All), std::back_inserter(hud));
    ASSERT_GT(hud.size(), 10u);
    const auto givesWay = [](const GivesWay& piece) {
        if (const auto* slides = dynamic_cast<const GivesWayBySliding*>(&piece)) return slides->Slid() == 1;
        const Ref<CanvasGroup> look = piece.Node().GetComponent<CanvasGroup>();
        return look && look->Alpha < 0.95f;
    };
    const Vec2 money = OnScreen(*counters.FindBelow("Money")->GetComponent<RectTransform>()).Center();
    const Ref<GivesWayToInterface> sign =
        Lauch::Entity->GetEntity<GuideUIEntity>()->Node().GetComponentInChildren<GivesWayToInterface>();
    struct Case {
        const char* Name;
        Vec2 Goal;
        bool IsPointed;
        bool MovesLine = false;
        // The piece of the HUD that gives way to it.
        const char* MovesAside = nullptr;
        // Where the arrow at the edge finds room beside a goal in view.
        bool HasRoomBeside = true;
    };
    for (const Case& each :
         {Case{"in the free middle", middle + Vec2(120, -100), false},
          // Its arrow over it says where it is.
          Case{"below and to the right, with the screen's edge cutting its pad", middle + Vec2(275, -200), false},
          // Its arrow over it points down at it: one at the edge beside it would be a second one.
          Case{"on the bottom edge, with the edge cutting its pad through its middle", {middle.x + 50, 5}, false},
          Case{"by the button at the bottom left, with the button cutting its pad",
               {170, 250},
               false,
               false,
               "btn_Unstuck"},
          // As high over the player as this, the arrow over the goal reaches the guidance line however far it sinks.
          Case{"in the middle, well above the player", middle + Vec2(120, 330), true},
          // The line steps down just clear of the goal, and the arrow over it is seen over the line.
          Case{"so near the guidance line that its arrow would give way",
               {line.Center().x + 60, line.Min.y - 60},
               false,
               true},
          // The line, stepped down out of its way, stands between it and the arrow at the edge, which points past the
          // line's words at it.
          Case{"under the guidance line", line.Center() + Vec2(100, 0), true, true, nullptr, false},
          // The counters stay whole over it; between them and the line there is no room for the arrow beside it.
          Case{"under the money counter", money, true, false, nullptr, false},
          Case{"just off the left edge", {-30, middle.y}, true},
          // The arrow at the edge stands nearer to the player than twice the orbit of the one beside him.
          Case{"far off the left, level with the player", {-600, middle.y}, true},
          Case{"just off the bottom", {middle.x + 50, -20}, true}, Case{"far off the top", {middle.x, 2400}, true},
          Case{"far off the bottom", {middle.x + 300, -900}, true}}) {
        ShowGoalAt(each.Goal);
        // An arrow over the goal that gave way shows again once it has been clear for a moment.
        Game().Wait(SettleSeconds);
        const Vec2 goal(Camera::Main()->WorldToScreenPoint(Goal()));
        EXPECT_LT(glm::distance(goal, each.Goal), 1) << each.Name << ": the view frames the player";
        const RectTransform& edge = *Tip().EdgeArrow;
        const RectTransform& beside = *Tip().jiantou;
        // Off the goal, the line lets it be seen.
        EXPECT_EQ(lineSlide.Slid() == 1, each.MovesLine) << each.Name << ": the line steps out of its way";
        for (const Ref<GivesWay>& piece : hud) {
            EXPECT_EQ(givesWay(*piece), each.MovesAside && piece->Node().Name == each.MovesAside)
                << each.Name << ": " << piece->Node().Name << " gives way";
        }
        EXPECT_EQ(IsDrawn(edge), each.IsPointed) << each.Name << ": pointed at from the edge";
        EXPECT_EQ(beside.Node().IsActiveInHierarchy(), glm::distance(Player(), goal) > NearEnough)
            << each.Name << ": the arrow beside the player leads to a far goal only";
        // Standing at the edge along the way the arrow beside the player would point, the arrow there would seem to
        // be what it points out.
        EXPECT_FALSE(IsDrawn(beside) && IsDrawn(edge)) << each.Name << ": one arrow";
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
        const Vec2 up(UIComponent::UICamera->WorldToScreenPoint(shown.Node().LocalToWorld({0, 1, 0})) -
                      UIComponent::UICamera->WorldToScreenPoint(shown.Node().Position()));
        EXPECT_GT(glm::dot(glm::normalize(up), glm::normalize(goal - arrow.Center())), 0.99f)
            << each.Name << ": points at the goal";
    }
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
    Frames(2);
    // Far below and to the right, in view.
    ShowGoalAt({650, 80});
    Game().Wait(SettleSeconds);
    const RectTransform& beside = *Tip().jiantou;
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
}

// A pickup for an ad's reward stands wherever the view brings it, and a button over it moves aside to let it be seen.
TEST_F(GoalArrows, PickupUnderAButtonIsSeenBesideIt) {
    BuildEverything();
    Restart();
    const Ref<AdRewardEntity> pickup = Lauch::Entity->GetEntity<AdRewardEntity>(
        [](const AdRewardEntity& each) { return each.BindComponent->AdRewardType == AdRewardType::Speed; });
    ASSERT_TRUE(pickup);
    pickup->GM_ShowReward();
    ASSERT_EQ(pickup->State, AdRewardEntity::StateType::Show);
    const SceneObject& button = *Lauch::UI->GetUIForm<UIMain>()->Node().FindBelow("btn_Unstuck");
    const Vec2 rest = OnScreen(*button.GetComponent<RectTransform>()).Center();
    const auto slidWith = [&](Vec2 screenPoint) {
        pickup->Node().SetPosition(OnFloor(screenPoint, pickup->Node().Position().y));
        Game().Wait(2);
        return button.GetComponent<GivesWayBySliding>()->Slid();
    };
    EXPECT_EQ(slidWith(rest - Vec2(0, 40)), 1);
    EXPECT_EQ(slidWith(Player() + Vec2(150, 0)), 0);
}

}  // namespace
}  // namespace game
