// The rows of the store's list: offers for real money, packs of diamonds and headings.
#pragma once

#include "game/common/GameEvents.h"
#include "game/common/config/RewardTables.h"
#include "ui/lists/ScrollNodeEntity.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {

inline constexpr char NoAdsKey[] = "noads";

// The row of the store's table with that product key; empty if there is none.
Ref<StoreConfigInfo> FindOffer(std::string_view productKey);
// Both log an error for an offer that is not sold for real money. It then has no price, like one that is not on sale.
std::optional<std::string> RealPriceOf(const StoreConfigInfo& offer);
void BuyForRealMoney(const StoreConfigInfo& offer);

struct UIStoreChildBind : UIBindSceneBehaviour {
    Ref<BtnTakeTextComponent> btnBuy;

    void Describe(Fields& fields) override { fields.Optional("btnBuy", btnBuy); }
};

struct UIStore_ChildBind : UIBindSceneBehaviour {
    Ref<Image> icon;
    Ref<CustomLabel> lb_value;
    Ref<BtnTakeTextComponent> btnBuy;

    void Describe(Fields& fields) override;
};

struct UIStoreTitleChildBind : UIBindSceneBehaviour {};

// An offer for real money. Without one it shows only its template.
class UIStoreChild : public ScrollNodeEntity<UIStoreChildBind> {
    void OnShow(const UserData& userData) override;
    void OnClick(const std::string& name, Button& btnNode) override;

    Ref<StoreConfigInfo> configInfo;
};

// A pack of goods, for real money, an ad or other goods.
class UIStoreDiamondChild : public ScrollNodeEntity<UIStore_ChildBind> {
    void OnShow(const UserData& userData) override;
    ButtonRoutes Buttons() override { return {{"btn_buy", {this, &UIStoreDiamondChild::Buy}}}; }
    void OnGoodsChanged(const ShowGoodsChangeEventArgs& e);
    void ShowPrizeInfo();
    void ShowGoodsPrice(std::string_view text, ImageType icon);
    void ShowRewardInfo();
    void Buy();
    // None for a price that is not in goods.
    GoodType PriceGood() const;

    Ref<StoreConfigInfo> configInfo;
};

// Shown with its text.
class UIStore_Title : public ScrollNodeEntity<UIStoreTitleChildBind> {
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;

    Ref<CustomLabel> lb_Title;
};

}  // namespace game
