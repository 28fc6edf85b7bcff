// The choice that comes with each level of a station: two looks with the same bonus, and a better one for an ad or
// diamonds. The camera looks at the station, which previews them. Open it with the station's record.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {

class ModuleTakeLevelTakeConfig;

struct UIModuleLevelChooseChildBind : BindSceneBehaviour {
    Ref<Image> icon;
    Ref<SceneObject> btn_Select;
    Ref<SceneObject> btn_Ad;
    Ref<BtnTakeTextComponent> btn_diamond;
    Ref<TextTaskImageComponent> lb_exp;
    Ref<CustomLabel> AbilityText;
    // The highlight.
    Ref<SceneObject> Select;
    // Says what a tap on the card does: it previews the card's look, unless it is already shown.
    Ref<CustomLabel> Hint;

    void Describe(Fields& fields) override;
};

struct UIModuleLevelChooseBind : UIBindSceneBehaviour {
    Ref<CustomLabel> lb_Level;
    Ref<RectTransform> choice1;
    Ref<RectTransform> choice2;
    Ref<RectTransform> choice3;

    void Describe(Fields& fields) override;
};

class UIModuleLevelChoose : public UIFormLogicBindBehaviour<UIModuleLevelChooseBind> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClick(const std::string& name, Button& btnNode) override;
    ButtonRoutes Buttons() override;

    void ShowObserveData();
    void ShowModuleLevelInfo();
    void ShowChoice(int index);
    void ShowChoseGuide(int index);
    void Select(int index);
    void Preview(int index);
    // Until a card is tapped, a level not yet chosen still shows its old look on the station.
    bool IsLookShown() const;
    // The grant of a choice that has to be bought.
    std::function<void()> Purchase(int index);

    Ref<ModuleTakeLevelTakeConfig> m_Station;
    std::vector<Ref<UIModuleLevelChooseChildBind>> childBinds;
    // The row whose button was pressed.
    int currentIndex = 0;
    bool m_HasPreviewed = false;
};

}  // namespace game
