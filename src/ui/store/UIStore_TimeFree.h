// The store's panel of free rewards. They are claimed in order, after a cooldown or at once for an ad.
#pragma once

#include "engine/canvas/Image.h"
#include "ui/lists/ScrollNodeEntity.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

struct UIStoreTimeFreeRewardBind : BindSceneBehaviour {
    Ref<Image> IMG_icon;
    Ref<CustomLabel> TXT_Amount;
    Ref<SceneObject> GO_GetImg;
    Ref<SceneObject> BTN_TryGet;

    void Describe(Fields& fields) override;
};

// Below it lies a cell for each reward, in their order.
struct UIStore_TimeFreeBind : UIBindSceneBehaviour {
    Ref<SceneObject> CLS_LeftTime;
    Ref<SceneObject> GO_AllDone;
    Ref<CustomLabel> TXT_LeftTime;
    Ref<SceneObject> BTN_TryGetWithAd;

    void Describe(Fields& fields) override;
};

class UIStore_TimeFree : public ScrollNodeEntity<UIStore_TimeFreeBind> {
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    ButtonRoutes Buttons() override;
    void RefreshInfo();
    void Claim();
    void ClaimForAd();
    Vec3 IconPoint(size_t index) const;

    std::vector<Ref<UIStoreTimeFreeRewardBind>> uIStoreTimeFreeRewardBinds;
    // What the panel shows. It is drawn again when either is out of date.
    size_t m_NextReward = 0;
    int64_t m_SecondsLeft = 0;
};

}  // namespace game
