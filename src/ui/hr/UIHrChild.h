// One employee in the hiring form: first hired, then trained in speed, capacity and income in turn.
#pragma once

#include "engine/animation/ParticleEffect.h"
#include "game/common/goods/GoodStruct.h"
#include "ui/lists/ScrollNodeEntity.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {

class GrowUpdata;
class HireInfo;

// A star.
struct UIHrStartBind : BindSceneBehaviour {
    Ref<SceneObject> Active;
    // Marks the one that the next training fills.
    Ref<SceneObject> nd_Ready;

    void Describe(Fields& fields) override;
};

// A line of stars.
struct UIHrAblityBind : BindSceneBehaviour {
    Ref<CustomLabel> lb_AblityBind;
    Ref<SceneObject> AblityParent;

    void Describe(Fields& fields) override;
};

struct UIHrChildBind : UIBindSceneBehaviour {
    Ref<Image> ImgThumb;
    Ref<CustomLabel> Level;
    Ref<CustomLabel> Name;
    Ref<BtnTakeTextComponent> UpgradeCost;
    Ref<BtnTakeTextComponent> UpgradeAD;
    Ref<BtnTakeTextComponent> UpgradeDiamond;
    // Covers the row. Buttons is moved under it until it is this employee's turn to be hired.
    Ref<SceneObject> Lock;
    Ref<UIHrAblityBind> Speed;
    Ref<UIHrAblityBind> Capacity;
    Ref<UIHrAblityBind> Income;
    Ref<SceneObject> ManagerMark;
    Ref<SceneObject> Buttons;
    Ref<ParticleEffect> Level_up;
    Ref<SceneObject> NextArrow;

    void Describe(Fields& fields) override;
};

class UIHrChild : public ScrollNodeEntity<UIHrChildBind> {
    void OnShow(const UserData& userData) override;
    ButtonRoutes Buttons() override;
    void Pay();
    void WatchForProgress();
    // A tap on the lock of one whose turn has not come names the one to hire first.
    void SayWhoComesFirst();

    void ShowHireInfo();
    void Refresh();
    void ShowAbilityInfo(const GrowUpdata& track, const UIHrAblityBind& line);
    void ShowUnlockInfo();
    void CheckBtnInfo(const GoodStruct& cost, bool isAffordable, int adsWatched, int adsNeeded);
    void CheckBtnCanShow();
    void ShowGuide();

    Ref<HireInfo> model;
};

}  // namespace game
