// The clear layer on which icons fly from where a reward was earned to its counter.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"

namespace game {

struct ShowAddexpEffectEventArg;
struct ShowFlyGoodEffectEventArg;

// The templates of the icons.
struct UIEffectBind : UIBindSceneBehaviour {
    Ref<SceneObject> Gold;
    Ref<SceneObject> Diamond;
    Ref<SceneObject> Exp;
    Ref<SceneObject> Tick;
    Ref<SceneObject> DressCoin;

    void Describe(Fields& fields) override;
};

class UIEffect : public UIFormLogicBindBehaviour<UIEffectBind> {
public:
    // Makes the target pulse, if it can.
    static void ScaleAction(SceneObject* target);

private:
    void OnOpen(const UserData& userData) override;
    void OnFlyRequest(const ShowFlyGoodEffectEventArg& e);
    void OnExperience(const ShowAddexpEffectEventArg& e);
    void FlyInTurn(const ShowFlyGoodEffectEventArg& e, std::string_view name, SceneObject& icon);
    void FlyTogether(const ShowFlyGoodEffectEventArg& e, std::string_view name, SceneObject& icon);
    Vec3 PointAt(Vec2 screenPoint) const;
};

}  // namespace game
