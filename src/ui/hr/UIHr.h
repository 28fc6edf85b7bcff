// The hiring form: the list of staff, in front of their room, which takes the restaurant's place meanwhile.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/hr/UIHrChild.h"
#include "ui/lists/ViewListComponents.h"

namespace game {

class HrScrollView : public VerticalViewListComponent<UIHrChild> {};

struct UIHrBind : UIBindSceneBehaviour {
    Ref<HrScrollView> ScrollList;

    void Describe(Fields& fields) override { fields.Required("ScrollList", ScrollList); }
};

class UIHr : public UIFormLogicBindBehaviour<UIHrBind> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose() override;
    void EnterRoom();
    void LeaveRoom();
};

}  // namespace game
