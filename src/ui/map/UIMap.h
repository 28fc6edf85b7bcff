// The forms over the world map: its counters and the way back, and two notices that are all template.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/widgets/CustomLabel.h"

namespace engine {
class Camera;
}

namespace game {

struct UIMapBind : UIBindSceneBehaviour {
    Ref<CustomLabel> lb_Diamond;
    Ref<CustomLabel> lb_openCount;
    Ref<CustomLabel> lb_money;

    void Describe(Fields& fields) override;
};

class UIMap : public UIFormLogicBindBehaviour<UIMapBind> {
public:
    // Empty unless the template has one.
    Ref<Camera> MapCamera;

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    ButtonRoutes Buttons() override;
};

struct UIMapInfoBind : UIBindSceneBehaviour {};
class UIMapInfo : public UIFormLogicBindBehaviour<UIMapInfoBind> {};

// Says what it takes to reach a locked world.
struct UINewStoreConditionBind : UIBindSceneBehaviour {};
class UINewStoreCondition : public UIFormLogicBindBehaviour<UINewStoreConditionBind> {};

}  // namespace game
