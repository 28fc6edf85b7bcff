// A break, which ends with an interstitial ad and a little gold.
#pragma once

#include "game/common/MutualData.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"

namespace game {

struct UIRestBind : UIBindSceneBehaviour {
    // One of them is shown.
    std::vector<Ref<SceneObject>> contents;

    void Describe(Fields& fields) override { fields.Required("contents", contents); }
};

class UIRest : public UIFormLogicBindBehaviour<UIRestBind> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose() override;
    ButtonRoutes Buttons() override { return {{"Btn_Get", {this, &UIRest::Take}}}; }
    void Take();

    MutualData mutualData;
};

}  // namespace game
