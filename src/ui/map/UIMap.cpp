/*
 * Fills the map form's counters and leads its close button to the way back. Diamonds and gold are
 * read when the form opens, and nothing here follows them afterwards.
 */
#include "ui/map/UIMap.h"

#include "engine/scene/Camera.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "game/shell/procedures/MapProcedures.h"
#include "tarnik/utility/BigNumber.h"
#include "world/model/DataWorld.h"

namespace game {

void UIMapBind::Describe(Fields& fields) {
    fields.Required("lb_Diamond", lb_Diamond);
    // The one label that a template may lack, so test it before use.
    fields.Optional("lb_openCount", lb_openCount);
    fields.Required("lb_money", lb_money);
}

void UIMap::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    MapCamera = Node().GetComponentInChildren<Camera>();
}

void UIMap::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    BindComponent->lb_Diamond->SetText(ToText(Lauch::PlayerData->GetCount(GoodType::Diamond)));
    // The short form rounds by itself: 999.9 reads "999.9" here, where the HUD drops the fraction.
    BindComponent->lb_money->SetText(BigNumber(Lauch::World->WorldInfo->GoldData->Count()).ToString());
}

ButtonRoutes UIMap::Buttons() {
    // Asks the procedure to return, and does not close the form itself.
    return {{"Close", [] { ProcedureWorldTransition::RequestReturn(); }}};
}

}  // namespace game
