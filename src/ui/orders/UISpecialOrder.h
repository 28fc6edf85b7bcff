// Shows the running special order while the camera looks at its guest, and pays it out once all is delivered. Open it
// with the order.
#pragma once

#include "engine/canvas/Slider.h"
#include "game/common/RestaurantEnums.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "tarnikhost/entity/EntityLogic.h"
#include "ui/rewards/Offers.h"
#include "ui/widgets/BtnTakeInteractableComponent.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

class SpecialOrderData;

struct UISpecialOrderChildBind : BindSceneBehaviour {
    Ref<CustomLabel> lb_progress;
    Ref<Slider> SLD_Order;
    Ref<SceneObject> completeTag;

    void Describe(Fields& fields) override;
};

struct UISpecialOrderBind : UIBindSceneBehaviour {
    Ref<CustomLabel> lb_leftTime;
    Ref<BtnTakeInteractableComponent> btn_Get;
    Ref<SceneObject> btn_adGet;
    Ref<CustomLabel> lb_adValue;
    Ref<CustomLabel> lb_gold;
    Ref<Image> IMG_Profile;
    Ref<SceneObject> RTF_Reward;
    Ref<UISpecialOrderChildBind> Child;
    Sprite TakeOutSpecialSprite;
    Sprite LiveSpecialSprite;
    Ref<Image> imgOrder;
    // For the first world, and for the later ones.
    std::vector<Sprite> orderImgs;

    void Describe(Fields& fields) override;
};

class UISpecialOrder : public UIFormLogicBindBehaviour<UISpecialOrderBind> {
public:
    // The courier of a take-out order, or the streamer of a live one, while he is shown.
    static Ref<EntityLogic> GuestOf(SpecialOrderType type);

private:
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    ButtonRoutes Buttons() override;
    void MakeOffer();
    void LookAtGuest();
    void ShowOrderInfo();
    void ShowButtons();
    bool IsClaimable() const;

    Ref<SpecialOrderData> data;
    // One for each order, however often the form is opened for it.
    OneTimeOffer m_Offer;
};

}  // namespace game
