#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/GivesWayToInterface.h"
#include "progression/guide/GuideUIEntity.h"
#include "support/GameTest.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuideTip.h"
#include "world/WorldEntity.h"
#include "world/money/MoneyKuangChild.h"

namespace game {
namespace {

constexpr float NearEnough = 500;
constexpr double SettleSeconds = 2;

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

    // Returns where it is then seen.
    Vec2 ShowGoalAt(Vec2 screenPoint) {
        const Vec3 pile = WorldEntity::Current()->GetEntityChild<MoneyKuangChild>()->Root->Position();
        SceneObject& player = *WorldEntity::Current()->PlayerNode();
        player.SetPosition(pile + OnFloor(Player(), pile.y) - OnFloor(screenPoint, pile.y));
        // The arrows glide to their places.
        Frames(12);
        return Vec2(Camera::Main()->WorldToScreenPoint(pile));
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
};

// A goal in view keeps the arrow over it, which sinks to keep clear of the guidance line; where that is not enough, and
// for a goal off the screen or under the HUD, one flat arrow points at it: never two, which would point two ways.
TEST_F(GoalArrows, GoalIsNeverLeftWithoutASignNorGivenTwoArrows) {
    Frames(2);
    const Vec2 middle = Player();
    const Rect line = OnScreen(*Tip().jiantou->Node().Parent()->FindBelow("Text")->GetComponent<RectTransform>());
    const Ref<GivesWayToInterface> sign =
        Lauch::Entity->GetEntity<GuideUIEntity>()->Node().GetComponentInChildren<GivesWayToInterface>();
    struct Case {
        const char* Name;
        Vec2 Goal;
        bool IsHidden;
    };
    for (const Case& each :
         {Case{"in the free middle", middle + Vec2(120, -100), false},
          // As high over the player as this, the arrow over the goal reaches the guidance line however far it sinks.
          Case{"in the middle, a little above the player", middle + Vec2(120, 150), true},
          Case{"so near the guidance line that its arrow sinks", {line.Center().x - 100, line.Min.y - 280}, false},
          Case{"so near the guidance line that its arrow gives way", {line.Center().x + 60, line.Min.y - 60}, true},
          Case{"under the guidance line", line.Center() + Vec2(100, 0), true},
          Case{"just off the left edge", {-30, middle.y}, true},
          Case{"just off the bottom", {middle.x + 50, -20}, true}, Case{"far off the top", {middle.x, 2400}, true},
          Case{"far off the bottom", {middle.x + 300, -900}, true}}) {
        const Vec2 goal = ShowGoalAt(each.Goal);
        const RectTransform& edge = *Tip().EdgeArrow;
        const RectTransform& beside = *Tip().jiantou;
        if (!each.IsHidden) {
            // An arrow over the goal that gave way shows again once it has been clear for a moment.
            Game().Wait(SettleSeconds);
            EXPECT_FALSE(edge.Node().IsActiveInHierarchy()) << each.Name;
            EXPECT_FALSE(sign->IsGivingWay()) << each.Name << ": the arrow over it is seen";
            continue;
        }
        ASSERT_NE(edge.Node().IsActiveInHierarchy(), beside.Node().IsActiveInHierarchy()) << each.Name << ": one arrow";
        // The arrow beside the player keeps away from a goal this near.
        if (glm::distance(Player(), goal) <= NearEnough) {
            EXPECT_TRUE(edge.Node().IsActiveInHierarchy()) << each.Name << ": at the edge";
        }
        if (!edge.Node().IsActiveInHierarchy()) continue;
        const Rect arrow = OnScreen(edge);
        EXPECT_EQ(arrow.Intersection({Vec2(0), Vec2(750, 1334)}), arrow) << each.Name << ": on the screen";
        for (const Rect& part : SystemOf<CanvasSystem>().InterfaceCover())
            EXPECT_TRUE(arrow.Intersection(part).IsEmpty()) << each.Name << ": clear of the HUD";
        EXPECT_FALSE(CoversPlayer(arrow)) << each.Name << ": clear of the player";
        const Vec2 up(UIComponent::UICamera->WorldToScreenPoint(edge.Node().LocalToWorld({0, 1, 0})) -
                      UIComponent::UICamera->WorldToScreenPoint(edge.Node().Position()));
        EXPECT_GT(glm::dot(glm::normalize(up), glm::normalize(goal - arrow.Center())), 0.99f)
            << each.Name << ": points at the goal";
    }
}

}  // namespace
}  // namespace game
