// The upgrade office: the player's speed, capacity and income, each raised for gold or for an ad.
#pragma once

#include "engine/animation/ParticleEffect.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {

class GrowUpdataWithGood;

struct UIUpgradeChildBind : BindSceneBehaviour {
    // Its children are the dots.
    Ref<SceneObject> LevelPoint;
    Ref<BtnTakeTextComponent> CurrencyButtonView;
    Ref<BtnTakeTextComponent> ADButton;
    Ref<BtnTakeTextComponent> Button1;
    Ref<ParticleEffect> LevelUpEffect;

    void Describe(Fields& fields) override;
};

struct UIUpgradeBind : UIBindSceneBehaviour {};

class UIUpgrade : public UIFormLogicBindBehaviour<UIUpgradeBind> {
public:
    // With `passGold` it is free.
    static void LevelUp(UIUpgradeChildBind& childBind, GrowUpdataWithGood& growUpdataWithGood, bool passGold);
    static void ShowUpgradeInfo(UIUpgradeChildBind& childBind, const GrowUpdataWithGood& growUpdataWithGood);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClick(const std::string& name, Button& btnNode) override;
    // Every row, as its level and the wallet stand.
    void ShowAll();
    void ShowGuide();

    std::vector<Ref<UIUpgradeChildBind>> upgradeChilds;
};

}  // namespace game
