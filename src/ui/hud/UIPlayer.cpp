/*
 * Shows the counts of gold, diamonds and dress coins. OnOpen fills in all of them once, and after
 * that a goods event refreshes only the counter of the kind that changed. The two frames follow
 * the world's level instead.
 */
#include "ui/hud/UIPlayer.h"

#include "game/common/GameEvents.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "tarnik/utility/BigNumber.h"
#include "world/model/DataWorld.h"
#include "world/model/LevelInfo.h"
#include "world/model/WorldInfo.h"

namespace game {

void UIPlayerBind::Describe(Fields& fields) {
    fields.Required("TxtCoin", TxtCoin);
    fields.Required("Gold", Gold);
    fields.Required("lb_Diamond", lb_Diamond);
    fields.Required("Diamond", Diamond);
    fields.Required("DressCoin", DressCoin);
    fields.Required("lb_DressCoin", lb_DressCoin);
    fields.Required("kuang2", kuang2);
    fields.Required("kuang3", kuang3);
}

void UIPlayer::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Subscribe({this, &UIPlayer::OnEvent_ShowGoodsChangeEventArgs});
    // Bound to the LevelInfo of the world that is current at the opening.
    Register(*Lauch::World->WorldInfo->LevelInfo->Level, [this](int) { RefreshFrames(); });
    RefreshGold();
    RefreshDiamond();
    RefreshDressCoin();
    RefreshFrames();
}

void UIPlayer::OnEvent_ShowGoodsChangeEventArgs(const ShowGoodsChangeEventArgs& e) {
    // Goods of other kinds have no counter here and are passed over.
    if (e.Type == GoodType::Gold) RefreshGold();
    if (e.Type == GoodType::Diamond) RefreshDiamond();
    if (e.Type == GoodType::DressCoin) RefreshDressCoin();
}

void UIPlayer::RefreshGold() {
    // Fractions of a coin are dropped before formatting, so 1999.7 is passed on as 1999. Gold is
    // kept by the world, while the other two counts come from PlayerData.
    BindComponent->TxtCoin->SetText(BigNumber(std::floor(Lauch::World->WorldInfo->GoldData->Count())).ToString());
}

void UIPlayer::RefreshDiamond() {
    BindComponent->lb_Diamond->SetText(ToText(Lauch::PlayerData->GetCount(GoodType::Diamond)));
}

void UIPlayer::RefreshDressCoin() {
    BindComponent->lb_DressCoin->SetText(ToText(Lauch::PlayerData->GetCount(GoodType::DressCoin)));
}

void UIPlayer::RefreshFrames() {
    const bool isShown = Lauch::World->WorldInfo->LevelInfo->Level->Value() > 1;
    BindComponent->kuang2->SetActive(isShown);
    BindComponent->kuang3->SetActive(isShown);
}

}  // namespace game
