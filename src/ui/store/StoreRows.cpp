/*
 * Fills the rows of the store's list and carries out their purchases. Each row reads its table
 * entry in OnShow and keeps it for its button. Real-money offers go through the helpers
 * RealPriceOf and BuyForRealMoney, which other forms can use as well. Packs priced in goods are
 * paid from the player's wallet and granted on the spot, while those for an ad are granted from
 * its callback.
 */
#include "ui/store/StoreRows.h"

#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "monetization/InitializeGamingServices.h"
#include "progression/GameLinks.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/host/DataComponent.h"
#include "tarnikhost/host/Log.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "ui/rewards/Offers.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

namespace {

InitializeGamingServices& Purchases() {
    return *Lauch::Data->GetData<InitializeGamingServices>();
}

// Guards the real-money helpers: an offer with another kind of price is logged and refused.
bool CheckRealMoney(const StoreConfigInfo& offer) {
    const bool isRealMoney = offer.PrizeType == StoreCostType::RMB;
    if (!isRealMoney) Log::Error("prizeType:{0} not support", offer.PrizeType);
    return isRealMoney;
}

void ShowPrice(BtnTakeTextComponent& button, std::string_view text, ImageType icon, BtnState state = BtnState::Init) {
    button.SetMessage(text);
    button.ShowImageType(icon);
    button.SetBtnState(state);
}

// Without a price the button is left as it was.
void ShowRealPrice(BtnTakeTextComponent& button, const StoreConfigInfo& offer) {
    if (const std::optional<std::string> price = RealPriceOf(offer)) ShowPrice(button, *price, ImageType::None);
}

void GrantPack(const GoodStruct& pack, const Vec3& screenPoint) {
    Lauch::PlayerData->AddGoodCount(pack);
    Lauch::ShowGoldAction(pack.Type, screenPoint, static_cast<int>(pack.Count));
}

}  // namespace

// The product key is compared with Arg, the same field that is passed on to the purchase service.
// The first match wins.
Ref<StoreConfigInfo> FindOffer(std::string_view productKey) {
    for (const Ref<StoreConfigInfo>& offer : links::RowsOf<StoreConfigInfo>()) {
        if (offer->Arg == productKey) return offer;
    }
    return nullptr;
}

// Empty in two cases: the offer is not for real money, or the service has no product for its key.
std::optional<std::string> RealPriceOf(const StoreConfigInfo& offer) {
    const Product* product = CheckRealMoney(offer) ? Purchases().GetIAPData(offer.Arg) : nullptr;
    return product ? std::optional(product->PriceText) : std::nullopt;
}

void BuyForRealMoney(const StoreConfigInfo& offer) {
    if (CheckRealMoney(offer)) Purchases().Purchase(offer.Arg);
}

void UIStore_ChildBind::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("lb_value", lb_value);
    fields.Required("btnBuy", btnBuy);
}

void UIStoreChild::OnShow(const UserData& userData) {
    ScrollNodeEntity::OnShow(userData);
    // The entry may be missing here, so both the price and the click test for it. The diamond row
    // below takes its entry as given.
    configInfo = Data->Data.As<StoreConfigInfo>();
    if (configInfo) ShowRealPrice(*BindComponent->btnBuy, *configInfo);
}

void UIStoreChild::OnClick(const std::string&, Button&) {
    if (configInfo) BuyForRealMoney(*configInfo);
}

void UIStoreDiamondChild::OnShow(const UserData& userData) {
    ScrollNodeEntity::OnShow(userData);
    Subscribe({this, &UIStoreDiamondChild::OnGoodsChanged});
    // Has to be set before the two calls below, which read it.
    configInfo = &Data->Data.Get<StoreConfigInfo>();
    SceneNodeExtension::SetImage(*BindComponent->icon, configInfo->Img);
    ShowPrizeInfo();
    ShowRewardInfo();
}

// Maps the kind of price to the wallet that pays it. Real money and ads have no wallet and give
// None.
GoodType UIStoreDiamondChild::PriceGood() const {
    switch (configInfo->PrizeType) {
        case StoreCostType::Gold: return GoodType::Gold;
        case StoreCostType::Diamond: return GoodType::Diamond;
        default: return GoodType::None;
    }
}

void UIStoreDiamondChild::OnGoodsChanged(const ShowGoodsChangeEventArgs& e) {
    // Only a change in the good that pays for this pack can alter whether it is affordable. The
    // test for None keeps packs for real money or an ad from being redrawn.
    if (e.Type != GoodType::None && e.Type == PriceGood()) ShowPrizeInfo();
}

void UIStoreDiamondChild::ShowPrizeInfo() {
    BtnTakeTextComponent& button = *BindComponent->btnBuy;
    switch (configInfo->PrizeType) {
        case StoreCostType::Diamond: return ShowGoodsPrice(ToText(configInfo->Prize), ImageType::Diamond);
        case StoreCostType::Gold: return ShowGoodsPrice(BigNumber(configInfo->Prize).ToString(), ImageType::Gold);
        case StoreCostType::RMB: return ShowRealPrice(button, *configInfo);
        case StoreCostType::Advertising:
            return ShowPrice(button, Lauch::Localization->GetString("ADFree"), ImageType::Video);
        case StoreCostType::None: return Log::Error("ShowOhterPrizeInfo not set GoodType:{0}", configInfo->PrizeType);
    }
}

// Too little in the wallet changes only the look of the button; Buy checks the balance again
// itself. A missing wallet is logged and counts as unable to pay.
void UIStoreDiamondChild::ShowGoodsPrice(std::string_view text, ImageType icon) {
    const Ref<GoodInfo> wallet = Lauch::PlayerData->GetGoodInfo(PriceGood());
    if (!wallet) Log::Error("ShowPrizeInfo not set GoodInfo:{0}", PriceGood());
    const bool canPay = wallet && wallet->CheckEnoughCount(configInfo->Prize);
    ShowPrice(*BindComponent->btnBuy, text, icon, canPay ? BtnState::Init : BtnState::NoEnough);
}

void UIStoreDiamondChild::ShowRewardInfo() {
    CustomLabel& label = *BindComponent->lb_value;
    // Only the first reward behind the RewardID is shown, just as Buy grants only the first one.
    const double count = InitializeGamingServices::GetFirstRewardCount(configInfo->RewardID);
    switch (InitializeGamingServices::GetFirstRewardType(configInfo->RewardID)) {
        using enum RewardType;
        case SortBox:
        case ChooseSuitableBox:
        case SortItem:
        case ChooseThreeBox:
        case RemoveBox:
        // Items show a plain count, such as ×3, while currencies go through BigNumber.
        case MoveBox: return label.SetText(Format("×{0}", count));
        case Gold:
        case Diamond: return label.SetText(BigNumber(count).ToString());
        case RemoveAdForever: return label.SetText(Lauch::Localization->GetString("RemoveTitle"));
        default: return;
    }
}

void UIStoreDiamondChild::Buy() {
    // Nothing is granted here for real money, since Purchase takes over from this point.
    if (configInfo->PrizeType == StoreCostType::RMB) return BuyForRealMoney(*configInfo);

    const GoodStruct pack = InitializeGamingServices::GetFirstGoodStruct(configInfo->RewardID);
    const Vec3 from = ScreenPointOf(BindComponent->icon->Node());
    if (configInfo->PrizeType == StoreCostType::Advertising) {
        // The pack and the screen point are captured by value, so the grant does not depend on the
        // row still being there when the ad ends.
        return WatchAd("UIStoreDiamondChild", [pack, from] { GrantPack(pack, from); });
    }

    const GoodStruct price(PriceGood(), configInfo->Prize);
    // Stops before anything is paid if either side of the trade is not a good.
    if (price.Type == GoodType::None || pack.Type == GoodType::None) {
        return Log::Error("this buyStore method is not be override");
    }
    // The balance is tested before the cost is taken, and the pack is granted last, so a player
    // who cannot pay loses and gains nothing.
    if (!Lauch::PlayerData->CheckEnoughCount(price)) return;
    Lauch::PlayerData->CostPrize(price);
    GrantPack(pack, from);
}

void UIStore_Title::OnInit(const UserData& userData) {
    ScrollNodeEntity::OnInit(userData);
    // The label is looked up among the children once, as the bind of a title has no fields.
    lb_Title = Node().GetComponentInChildren<CustomLabel>();
}

void UIStore_Title::OnShow(const UserData& userData) {
    ScrollNodeEntity::OnShow(userData);
    lb_Title->SetText(Data->Data.Get<std::string>());
}

}  // namespace game
