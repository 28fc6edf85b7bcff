/*
 * Computes the quarter circles that make up the delivery track and draws them as gizmos.
 * UIDelivery builds the courier's path from the same arcs, so the red lines show the route he will
 * take.
 */
#include "ui/delivery/UIDeliveryBind.h"

#include "engine/content/Fields.h"

namespace game {

void UIDeliveryRewardItemBind::GetQuarterCircle(float fromDegrees, std::vector<Vec3>& path) const {
    if (!Point) return;
    const float radius = glm::length(Point->Child(0).LocalPosition());
    path.clear();
    // Both ends are included, which gives ten points. With a radius of 100, starting at -90 runs
    // from (0, -100) to (100, 0) around the centre, and starting at 0 goes on to (0, 100).
    for (int degrees = 0; degrees <= 90; degrees += 10) {
        const float angle = glm::radians(fromDegrees + static_cast<float>(degrees));
        path.push_back(Point->LocalToWorld(radius * Vec3(std::cos(angle), std::sin(angle), 0)));
    }
}

void UIDeliveryRewardItemBind::Describe(Fields& fields) {
    fields.Required("RewardIcon", RewardIcon);
    fields.Required("lb_RewardCount", lb_RewardCount);
    fields.Optional("GotMark", GotMark);
    fields.Optional("Point", Point);
}

void UIDeliveryBind::OnDrawGizmos(Gizmos& gizmos) {
    if (childs.empty()) {
        childs = Node().GetComponentsInChildren<UIDeliveryRewardItemBind>();
        // Bottom row first, in the order of travel. The list is kept once it has been filled.
        std::ranges::reverse(childs);
    }
    gizmos.Color = {1, 0, 0};
    std::vector<Vec3> arc;
    const auto draw = [&] {
        for (size_t i = 1; i < arc.size(); ++i) gizmos.DrawLine(arc[i - 1], arc[i]);
    };
    for (const auto& row : childs) {
        row->GetMoveMidPath(arc);
        draw();
        row->GetMoveEndPath(arc);
        draw();
    }
}

void UIDeliveryBind::Describe(Fields& fields) {
    fields.Optional("RewardListRoot", RewardListRoot);
    fields.Required("lb_leftTime", lb_leftTime);
    fields.Optional("RewardItemTemplate", RewardItemTemplate);
    fields.Required("BtnGetOnce", BtnGetOnce);
    fields.Required("takeout", takeout);
    fields.Optional("LocalTakeoutPosition", LocalTakeoutPosition);
}

}  // namespace game
