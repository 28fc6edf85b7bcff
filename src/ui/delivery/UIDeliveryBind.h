// The parts of the delivery form: a winding track, with a reward at each bend.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/model/Gizmos.h"
#include "game/common/binding/BindSceneBehaviour.h"
#include "ui/widgets/BtnTakeInteractableComponent.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

struct UIDeliveryRewardItemBind : UIBindSceneBehaviour {
    Ref<Image> RewardIcon;
    Ref<CustomLabel> lb_RewardCount;
    Ref<SceneObject> GotMark;
    // The centre of the bend. Its first child lies one radius away.
    Ref<SceneObject> Point;

    // The quarter circles up to this row's stop and onwards from it, in world space. Without a centre they leave the
    // path as it is.
    void GetMoveMidPath(std::vector<Vec3>& path) const { GetQuarterCircle(-90, path); }
    void GetMoveEndPath(std::vector<Vec3>& path) const { GetQuarterCircle(0, path); }
    void Describe(Fields& fields) override;

private:
    void GetQuarterCircle(float fromDegrees, std::vector<Vec3>& path) const;
};

struct UIDeliveryBind : UIBindSceneBehaviour, IGizmoSource {
    Ref<SceneObject> RewardListRoot;
    Ref<CustomLabel> lb_leftTime;
    Ref<UIDeliveryRewardItemBind> RewardItemTemplate;
    Ref<BtnTakeInteractableComponent> BtnGetOnce;
    // The courier who travels along the track, and where he stands before the first claim.
    Ref<RectTransform> takeout;
    Vec2 LocalTakeoutPosition{-102, -574};

    void OnDrawGizmos(Gizmos& gizmos) override;
    void Describe(Fields& fields) override;

private:
    std::vector<Ref<UIDeliveryRewardItemBind>> childs;
};

}  // namespace game
