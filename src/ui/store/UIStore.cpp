/*
 * Fills one scrolling page with rows made from the templates that UIStoreBind holds. OnInit
 * registers an entity group for each class of row and fits the templates to the width of the list,
 * so both are in place when ResetList makes rows from them. OnOpen subscribes to the results of
 * purchases and builds the list from the offers and from what the player already owns. A
 * successful purchase builds it again if it can change which rows belong there.
 */
#include "ui/store/UIStore.h"

#include "monetization/DataAdvertising.h"
#include "monetization/InitializeGamingServices.h"
#include "progression/GameLinks.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIForm.h"
#include "ui/general/UIMessage.h"
#include "ui/rewards/Offers.h"
#include "ui/store/StoreRows.h"
#include "ui/store/UIStore_TimeFree.h"
#include "world/model/DataWorld.h"

namespace game {

namespace {

constexpr char VipKey[] = "hotvip";
constexpr int PacksPerLine = 3;
constexpr int FlyingIcons = 10;

// One missing boost is enough to make this false, so a player who owns three of the four still
// sees the VIP row.
bool HasEveryBoost() {
    const DataWorld& world = *Lauch::World;
    return world.IsDoubleCapacity->Value() && world.IsDoubleOfflineReward->Value() && world.IsDoubleReward->Value() &&
           world.IsDoubleSpeed->Value();
}

std::vector<GoodStruct> GoodsOf(const StoreConfigInfo& offer) {
    std::vector<GoodStruct> goods;
    InitializeGamingServices::GetGoodStructsInRewardConfig(offer.RewardID, &goods);
    return goods;
}

// A bundle of diamonds and something else has two goods and is no pack. The size is tested first,
// so front() is never reached when the reward is empty.
bool IsDiamondPack(const StoreConfigInfo& offer) {
    const std::vector<GoodStruct> goods = GoodsOf(offer);
    return goods.size() == 1 && goods.front().Type == GoodType::Diamond;
}

// Rows of one class have several templates here, so each is pooled under its template's name.
template <class Row>
IScrollGridEntityInterface* ItemOf(RectTransform& rowTemplate, const UserData& data = {}) {
    auto* item = ScrollDefaultEntityData<Row>::Create(rowTemplate, data, 0);
    // UIStoreChild alone is made from VipPack, NoAds and GroupTitle_Jewel, so the name of the
    // class could not tell their pools apart.
    item->AssetName = rowTemplate.Node().Name;
    return item;
}

}  // namespace

void UIStoreBind::Describe(Fields& fields) {
    fields.Required("ScrollList", ScrollList);
    fields.Required("titleChild", titleChild);
    fields.Required("VipPack", VipPack);
    fields.Required("NoAds", NoAds);
    fields.Required("GroupTitle_Jewel", GroupTitle_Jewel);
    fields.Required("Jewel", Jewel);
    fields.Required("TimeRewardProductView", TimeRewardProductView);
    fields.Optional("SpecialOffer", SpecialOffer);
    fields.Optional("GrowthOffer", GrowthOffer);
}

void UIStore::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    UIForm()->IsFullScreenUI = true;
    Lauch::Entity->AddEntityGroup<UIStore_Title>();
    Lauch::Entity->AddEntityGroup<UIStoreChild>();
    Lauch::Entity->AddEntityGroup<UIStoreDiamondChild>();
    Lauch::Entity->AddEntityGroup<UIStore_TimeFree>();
    SetAllChildRect();
}

void UIStore::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Subscribe({this, &UIStore::OnPurchaseSuccess});
    Subscribe<ShowStore_PurchaseFailEventArg>(this, &UIStore::OnPurchaseFail);
    ResetList();
}

void UIStore::SetAllChildRect() const {
    const UIStoreBind& bind = *BindComponent;
    // SpecialOffer and GrowthOffer are optional fields and may be null, hence the test in the
    // loop.
    for (RectTransform* row : {bind.titleChild, bind.VipPack, bind.SpecialOffer, bind.GrowthOffer, bind.NoAds,
                               bind.GroupTitle_Jewel, bind.TimeRewardProductView}) {
        if (row) SetChildRect(*row, 1);
    }
    SetChildRect(*bind.Jewel, PacksPerLine);
}

void UIStore::SetChildRect(RectTransform& row, int countPerLine) const {
    const GridViewAnyEntityComponent& list = *BindComponent->ScrollList;
    // There is one space fewer than there are cells. With a view 960 wide, paddings of 20 and 20,
    // a space of 10 and 3 cells, the gaps are 40 + 20 = 60 and each cell is 900 / 3 = 300 wide. A
    // single cell loses only the paddings and gets 920.
    const float gaps = list.WidthPadding.x + list.WidthPadding.y + list.Space.x * (countPerLine - 1);
    row.SetSize({(list.View->Width() - gaps) / countPerLine, row.Height()});
}

void UIStore::ResetList() const {
    const UIStoreBind& bind = *BindComponent;
    std::vector<IScrollGridEntityInterface*> items;
    if (!HasEveryBoost()) {
        items.push_back(ItemOf<UIStoreChild>(*bind.VipPack, FindOffer(VipKey)));
        if (!Lauch::Advertising->InterstitialAD->CanPassInfo->Value()) {
            items.push_back(ItemOf<UIStoreChild>(*bind.NoAds, FindOffer(NoAdsKey)));
        }
    }

    std::vector<Ref<StoreConfigInfo>> packs = links::RowsOf<StoreConfigInfo>();
    std::erase_if(packs, [](const auto& offer) { return !IsDiamondPack(*offer); });
    if (!packs.empty()) {
        items.push_back(ItemOf<UIStoreChild>(*bind.GroupTitle_Jewel));
        for (const auto& pack : packs) items.push_back(ItemOf<UIStoreDiamondChild>(*bind.Jewel, pack));
        items.push_back(ItemOf<UIStore_Title>(*bind.titleChild, Lauch::Localization->GetString("StoreDiamondTitle")));
    }

    items.push_back(ItemOf<UIStore_TimeFree>(*bind.TimeRewardProductView));
    bind.ScrollList->SetData(items, true);
}

void UIStore::OnPurchaseSuccess(const ShowStore_OnPurchaseSuccessEventArg& e) {
    // A key without an offer skips the rebuild and the icons, but the player still gets the
    // message of success.
    if (const Ref<StoreConfigInfo> offer = FindOffer(e.StoreKey)) {
        const bool removesAds =
            InitializeGamingServices::GetFirstRewardType(offer->RewardID) == RewardType::RemoveAdForever;
        if (removesAds || offer->Arg == VipKey) ResetList();
        // One diamond entry among several goods is enough here, unlike in IsDiamondPack, so
        // bundles send icons flying too. An offer whose first reward removes ads never does.
        if (!removesAds && std::ranges::count(GoodsOf(*offer), GoodType::Diamond, &GoodStruct::Type) > 0) {
            Lauch::ShowGoldAction(GoodType::Diamond, ScreenPointOf(Node()), FlyingIcons);
        }
    }
    UIMessage::ShowLocalized("Buy_Success");
}

void UIStore::OnPurchaseFail() {
    UIMessage::ShowLocalized("Buy_Fail");
}

}  // namespace game
