// The bindings of the HUD and of its pieces.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "ui/hud/UIMainLevelBind.h"

namespace game {

// One buff's timer. UIMain shows it while its buff is active and writes the time left on it in
// each update.
struct UIMainBuffBind : BindSceneBehaviour {
    Ref<CustomLabel> lb_BuffTime;
    Ref<Image> imgSpeedType;

    void Describe(Fields& fields) override;
};

// A button with a countdown for a caption.
struct UIMainCountdownBind : BindSceneBehaviour {
    Ref<CustomLabel> lb_leftTime;

    void Describe(Fields& fields) override;
};

// These add nothing to their base, but keep the pieces apart as types. ShowCountdown takes the
// base and so serves both countdown buttons.
struct UIMainCleanerBind : UIMainCountdownBind {};
struct UIMainSpecialOrderBind : UIMainCountdownBind {};
struct UIMainDressBind : BindSceneBehaviour {};
struct UIMainShopBind : BindSceneBehaviour {};

struct UIMainMapBind : UIBindSceneBehaviour {
    Ref<ClipPlayer> animationScale;

    void Describe(Fields& fields) override;
};

struct UIMainSpecialMissionBind : BindSceneBehaviour {
    Ref<Image> icon;
    Ref<Slider> Progress;
    Ref<SceneObject> redPoint;
    Ref<CustomLabel> lb_progress;
    Ref<RectTransform> btn_SpecialMission;

    void Describe(Fields& fields) override;
};

struct UIMainDeliveryBind : UIMainCountdownBind {
    // Not the member of the same name in UIMainBind, which is what UIMain attaches the delivery
    // entry to.
    Ref<SceneObject> DeliveryButton;

    void Describe(Fields& fields) override;
};

struct UIMainBind : UIBindSceneBehaviour {
    // The game:: is needed, since the member has the same name as its type and hides it inside
    // this struct.
    Ref<game::UIMainCleanerBind> UIMainCleanerBind;
    Ref<UIMainSpecialOrderBind> SpecialOrder;
    Ref<UIMainMapBind> WorldMapButton;
    Ref<UIMainDressBind> SkinButton;
    // Active above level 1 while at least one pad is open.
    Ref<SceneObject> btn_FocusGoal;
    Ref<game::UIMainLevelBind> UIMainLevelBind;
    Ref<UIMainBuffBind> PlayerMoveSpeed;
    Ref<UIMainBuffBind> PlayerCapacity;
    Ref<UIMainBuffBind> HireMoveSpeed;
    Ref<UIMainBuffBind> HireCapacity;
    Ref<UIMainBuffBind> EatSpeed;
    Ref<UIMainShopBind> IAPStoreButton;
    Ref<SceneObject> RankChallengeButton;
    Ref<UIMainSpecialMissionBind> SpecialMissionButton;
    Ref<SceneObject> ChallengeButton;
    Ref<SceneObject> DeliveryButton;
    // Shown while the store is open and ads have not been removed.
    Ref<SceneObject> ObjBtnNoAds;
    // What the guide points at after levels 2 and 4.
    Ref<RectTransform> levelRect;
    Ref<RectTransform> mapRect;

    void Describe(Fields& fields) override;
};

}  // namespace game
