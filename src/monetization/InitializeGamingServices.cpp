/*
 * Turns the store's real-money rows into products, and pays out rows of the reward table. Load
 * builds IAPList, sets the purchase listener and then offers the list; a completed purchase comes
 * back through that listener to SetPurchaseSuccess, which grants the row and fires an event.
 * Rewards won in play take a separate path through GetRewardID, which checks the whole row before
 * it grants. Both paths read rows with EntriesOf, and bought and won rewards of the same type can
 * have different effects.
 */
#include "monetization/InitializeGamingServices.h"

#include "game/common/GameEvents.h"
#include "game/common/config/RewardTables.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "monetization/DataAdvertising.h"
#include "monetization/publisher/Singleton.h"
#include "progression/buffs/DataBuff.h"
#include "progression/dress/DataDress.h"
#include "progression/robots/ClearBotManager.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/Log.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

// Pairs a reward type with the good it pays out. IsReversible tells whether
// GetGoodTypeToRewardType may also go from the good back to the reward.
struct GoodReward {
    RewardType Reward;
    GoodType Good;
    bool IsReversible = false;
};

// Both lookups scan this table and take the first match. DressCoin, for example, maps to its good,
// but the way back gives None with a warning because its row isn't reversible. A reward type
// without a row maps to GoodType::None.
constexpr GoodReward GoodRewards[] = {
    {RewardType::Gold, GoodType::Gold, true},
    {RewardType::Diamond, GoodType::Diamond, true},
    {RewardType::SortBox, GoodType::SortBox, true},
    {RewardType::ChooseSuitableBox, GoodType::ChooseSuitableBox, true},
    {RewardType::SortItem, GoodType::SortItem, true},
    {RewardType::ChooseThreeBox, GoodType::ChooseThreeBox, true},
    {RewardType::RemoveBox, GoodType::RemoveBox, true},
    {RewardType::MoveBox, GoodType::MoveBox, true},
    {RewardType::RemoveRewardADTick, GoodType::NoAdTick, true},
    {RewardType::SmallDressBox, GoodType::SmallDressBox, true},
    {RewardType::BigDressBox, GoodType::BigDressBox, true},
    {RewardType::DressCoin, GoodType::DressCoin},
    {RewardType::Exp, GoodType::Exp},
    {RewardType::Material1, GoodType::Material1},
    {RewardType::Material2, GoodType::Material2},
    {RewardType::Material3, GoodType::Material3},
    {RewardType::Key1, GoodType::Key1},
    {RewardType::Key2, GoodType::Key2},
};

struct Entry {
    RewardType Type = RewardType::None;
    double Count = 0;
};

// An entry without a count has 0.
std::optional<std::vector<Entry>> EntriesOf(int rewardID) {
    const Ref<RewardConfigInfo> row = Lauch::DataTable->GetDataTableRow<RewardConfigInfo>(rewardID);
    // A missing row gives nullopt, while a row without types gives an empty vector. Callers treat
    // only the first as a failure, so an empty row counts as granted.
    if (!row) {
        Log::Error("rewardID:{0} is not find", rewardID);
        return std::nullopt;
    }
    std::vector<Entry> entries;
    // The type list sets the length. Types {Gold, Diamond} with counts {100} give Gold 100 and
    // Diamond 0, and surplus counts are ignored.
    for (size_t i = 0; i < row->RewardTypeList.size(); ++i) {
        entries.push_back({row->RewardTypeList[i], i < row->CountList.size() ? row->CountList[i] : 0});
    }
    return entries;
}

Entry FirstEntryOf(int rewardID) {
    const auto entries = EntriesOf(rewardID);
    return entries && !entries->empty() ? entries->front() : Entry();
}

// Sorts a reward row into an offer kind. The order of the tests matters: a row that holds
// RemoveAdForever is of that kind even if Gold comes first. The row {Diamond, SmallDressBox,
// BigBoostBuff} passes the Diamond test by, since it has three types, and ends as Big_Box_Offer. A
// row that fits nothing gives nullopt, and InitData leaves it out of the list.
std::optional<IAPRewardType> OfferKindOf(const RewardConfigInfo& row) {
    using enum RewardType;
    const std::vector<RewardType>& types = row.RewardTypeList;
    const auto has = [&](RewardType type) { return std::ranges::count(types, type) > 0; };
    const RewardType first = types.empty() ? None : types.front();
    if (has(RemoveAdForever))
        return row.CountList.empty() ? IAPRewardType::RemoveAdForever : IAPRewardType::RemoveAdForeverWithMagicItem;
    if (first == Gold) return IAPRewardType::Gold;
    if (first == RemoveRewardADTick) return IAPRewardType::RemoveRewardByTick;
    if (first == Diamond && types.size() == 1) return IAPRewardType::Diamond;
    if (has(BoostForever)) return IAPRewardType::Permanent_Boost;
    if (has(SmallDressBox) && has(Diamond))
        return has(BigBoostBuff) ? IAPRewardType::Big_Box_Offer : IAPRewardType::Small_Box_Offer;
    Log::Error("firstRewardType:{0} is not deal", first);
    return std::nullopt;
}

// Tells which rewards are timed buffs. CanGrantWon and GrantWon both ask here, so a buff type
// added to this switch is accepted and granted alike.
std::optional<BuffType> BuffOf(RewardType type) {
    switch (type) {
        case RewardType::SpeedBuff: return BuffType::Speed;
        case RewardType::CapacityBuff: return BuffType::Capacity;
        case RewardType::HireCapity: return BuffType::HireCapity;
        case RewardType::HireSpeed: return BuffType::HireSpeed;
        case RewardType::EatSpeedUp: return BuffType::EatSpeedUp;
        default: return std::nullopt;
    }
}

// Sets the owner flag on the dresses with this ID. An ID that matches no dress changes nothing and
// logs nothing.
void GrantDress(double id) {
    for (const Ref<DressInfo>& dress : Lauch::Dress->DressInfoList) {
        if (dress->ConfigInfo->ID == id) dress->IsOwner->SetValue(true);
    }
}

// Grants one entry of a purchase. Types with an effect of their own return from the switch; the
// rest are looked up as goods and added to the player's stock. If no good is found, the error is
// logged and the row's other entries are still granted.
void GrantBought(const Entry& entry) {
    switch (entry.Type) {
        case RewardType::Gold: return Lauch::World->WorldInfo->GoldData->AddCount(entry.Count);
        case RewardType::RemoveAdForever: return Lauch::Advertising->InterstitialAD->CanPassInfo->SetValue(true);
        // A bought SpeedBuff or CapacityBuff switches a flag on and ignores the count, whereas
        // GrantWon adds the count as seconds of buff time.
        case RewardType::SpeedBuff: return Lauch::World->IsDoubleSpeed->SetValue(true);
        case RewardType::CapacityBuff: return Lauch::World->IsDoubleCapacity->SetValue(true);
        case RewardType::BoostForever: return Lauch::World->IsDoubleReward->SetValue(true);
        case RewardType::BoostOfflineReward: return Lauch::World->IsDoubleOfflineReward->SetValue(true);
        // For a dress the count holds its ID, not an amount. Truncation turns 12.5 into 12, so
        // that the equality test in GrantDress can match a whole ID.
        case RewardType::Dress: return GrantDress(std::trunc(entry.Count));
        default: break;
    }
    const Ref<GoodInfo> good =
        Lauch::PlayerData->GetGoodInfo(InitializeGamingServices::GetRewardTypeToGoodType(entry.Type));
    good ? good->AddCount(entry.Count) : Log::Error("rewardType:{0} is not deal", entry.Type);
}

bool CanGrantWon(const Entry& entry) {
    using enum RewardType;
    // Both types are granted through WorldInfo, so they can be paid out only while it exists.
    if (entry.Type == Gold || entry.Type == ClearBotBuff) return Lauch::World->WorldInfo;
    if (entry.Type == Diamond || entry.Type == DressCoin || entry.Type == Dress || BuffOf(entry.Type)) return true;
    Log::Error("DeliveryInfo GetReward rewardType not support {0}", entry.Type);
    return false;
}

void GrantWon(const Entry& entry) {
    const auto seconds = static_cast<float>(entry.Count);
    // Buffs have to be taken out first: passed on to GrantBought, a won SpeedBuff would set the
    // flag of a purchase instead of adding time.
    if (const std::optional<BuffType> buff = BuffOf(entry.Type)) return Lauch::Buff->AddBuffTime(*buff, seconds);
    if (entry.Type == RewardType::ClearBotBuff) return Lauch::World->WorldInfo->ClearBotManager->AddOnceTime(seconds);
    // Given the check in CanGrantWon, what is left for GrantBought here is Gold, Diamond and
    // DressCoin.
    entry.Type == RewardType::Dress ? GrantDress(entry.Count) : GrantBought(entry);
}

}  // namespace

EnumNames NamesOf(IAPRewardType) {
    using enum IAPRewardType;
    return NameTable<RemoveAdForever, RemoveAdForeverWithMagicItem, RemoveRewardByTick, Gold, Diamond, Permanent_Boost,
                     Small_Box_Offer, Big_Box_Offer>();
}

void InitializeGamingServices::Init() {
    Log::Info("Init InitializeGamingServices");
}

void InitializeGamingServices::Load() {
    Log::Info("Load InitializeGamingServices");
    // The list is built before the store check, so IAPList is filled even on a platform without a
    // store.
    InitData();
    // A platform without a store has nothing on sale.
    if (!DeviceOf<PurchaseService>()) return;
    // The listener goes in before the products are offered, so that a notice raised by the offer
    // already has a receiver.
    InitEvent();
    Service<PurchaseService>().Offer(IAPList);
}

void InitializeGamingServices::InitData() {
    IAPList.clear();
    for (const Ref<StoreConfigInfo>& offer : Lauch::DataTable->GetDataTable<StoreConfigInfo>()->GetAllDataRows()) {
        // EntriesOf serves here as a test that the reward row exists, and logs the ID if not. The
        // dereference of the same row below depends on it.
        if (offer->PrizeType != StoreCostType::RMB || !EntriesOf(offer->RewardID)) continue;
        const std::optional<IAPRewardType> kind =
            OfferKindOf(*Lauch::DataTable->GetDataTableRow<RewardConfigInfo>(offer->RewardID));
        if (!kind) continue;
        // These three kinds are the permanent ones. Their products get false as the second field
        // and the other kinds get true.
        const bool isPermanent = kind == IAPRewardType::RemoveAdForever ||
                                 kind == IAPRewardType::RemoveAdForeverWithMagicItem ||
                                 kind == IAPRewardType::Permanent_Boost;
        IAPList.push_back(
            {offer->Arg, !isPermanent, offer->Prize, Format("${0}", offer->Prize), NameOf(*kind), offer->RewardID});
    }
}

void InitializeGamingServices::InitEvent() {
    Service<PurchaseService>().SetListener(
        [self = Ref(this)](PurchaseNotice notice, const std::string& productId, int count) {
            // A notice that comes when self no longer refers to an object is dropped.
            if (!self) return;
            switch (notice) {
                case PurchaseNotice::Pending: return;
                case PurchaseNotice::Completed:
                    // Each unit is granted on its own: a count of 3 pays the reward row three
                    // times and fires three success events.
                    for (int i = 0; i < count; ++i) self->SetPurchaseSuccess(productId);
                    return;
                case PurchaseNotice::Failed:
                    return Lauch::Event->Fire(self.Get(), ShowStore_PurchaseFailEventArg::Create());
                case PurchaseNotice::Restored:
                case PurchaseNotice::RestoreFailed:
                    return Lauch::Event->Fire(self.Get(), ShowStore_PurchaseRestoreResultEventArg::Create());
                case PurchaseNotice::Rewarded:
                case PurchaseNotice::StateChanged:
                    return Lauch::Event->Fire(self.Get(), ShowStore_RefreshPurchViewEventArg::Create());
            }
        });
}

// Pays out one unit of a bought product and reports the outcome as an event. An unknown product
// and a missing reward row both end in the failure event, with nothing granted.
void InitializeGamingServices::SetPurchaseSuccess(const std::string& productId) {
    const Product* product = GetIAPData(productId);
    if (!product) Log::Error("productId:{0} is not find", productId);
    const auto entries = product ? EntriesOf(product->RewardId) : std::nullopt;
    if (!entries) return Lauch::Event->Fire(this, ShowStore_PurchaseFailEventArg::Create());
    std::ranges::for_each(*entries, GrantBought);
    // Fired after the grants, so that handlers of the event find the new balances and flags in
    // place.
    Lauch::Event->Fire(this, ShowStore_OnPurchaseSuccessEventArg::Create(productId));
}

void InitializeGamingServices::Purchase(const std::string& productID, int) {
    Service<PurchaseService>().Purchase(productID);
}

void InitializeGamingServices::RestorePurchase() {
    Service<PurchaseService>().Restore();
}

// Searches the store's own products, not IAPList. The pointer leads into the service's list and is
// good only as long as that list stays unchanged.
const Product* InitializeGamingServices::GetIAPData(std::string_view productID) const {
    const std::span<const Product> products = GetIAPList();
    const auto found = std::ranges::find(products, productID, &Product::Id);
    return found == products.end() ? nullptr : &*found;
}

std::span<const Product> InitializeGamingServices::GetIAPList() const {
    const PurchaseService* store = DeviceOf<PurchaseService>();
    // Without a store the span is empty, which makes GetIAPData return null for every ID.
    return store ? store->Products() : std::span<const Product>();
}

bool InitializeGamingServices::GetRewardID(int rewardID) {
    const auto entries = EntriesOf(rewardID);
    // The whole row is checked before the first grant, so there is nothing to undo. A row
    // {Diamond, SortBox} gives no diamonds either, because CanGrantWon turns SortBox down. An
    // empty row passes and returns true.
    if (!entries || !std::ranges::all_of(*entries, CanGrantWon)) return false;
    std::ranges::for_each(*entries, GrantWon);
    return true;
}

RewardType InitializeGamingServices::GetFirstRewardType(int rewardID) {
    return FirstEntryOf(rewardID).Type;
}

double InitializeGamingServices::GetFirstRewardCount(int rewardID) {
    return FirstEntryOf(rewardID).Count;
}

GoodStruct InitializeGamingServices::GetFirstGoodStruct(int rewardID) {
    const Entry first = FirstEntryOf(rewardID);
    return {GetRewardTypeToGoodType(first.Type), first.Count};
}

void InitializeGamingServices::GetGoodStructsInRewardConfig(int rewardID, std::vector<GoodStruct>* list) {
    if (!list) return Log::Error("list is null");
    // Cleared before the lookup, so a missing row leaves the list empty rather than with the
    // entries of an earlier call.
    list->clear();
    // value_or returns a vector by value, which the loop keeps alive. A reference into the
    // temporary optional could dangle here.
    for (const Entry& entry : EntriesOf(rewardID).value_or(std::vector<Entry>())) {
        list->emplace_back(GetRewardTypeToGoodType(entry.Type), entry.Count);
    }
}

GoodStruct InitializeGamingServices::GetGoodStructInStoreCostType(const StoreConfigInfo& configInfo) {
    return {GetStoreCostToGoodType(configInfo.PrizeType), configInfo.Prize};
}

GoodType InitializeGamingServices::GetStoreCostToGoodType(StoreCostType type) {
    if (type == StoreCostType::Gold) return GoodType::Gold;
    if (type == StoreCostType::Diamond) return GoodType::Diamond;
    Log::Warning("StoreCostType:{0} cant change to GoodType", type);
    return GoodType::None;
}

GoodType InitializeGamingServices::GetRewardTypeToGoodType(RewardType type) {
    const GoodReward* found = std::ranges::find(GoodRewards, type, &GoodReward::Reward);
    return found == std::end(GoodRewards) ? GoodType::None : found->Good;
}

RewardType InitializeGamingServices::GetGoodTypeToRewardType(GoodType type) {
    const GoodReward* found = std::ranges::find(GoodRewards, type, &GoodReward::Good);
    if (found != std::end(GoodRewards) && found->IsReversible) return found->Reward;
    Log::Warning("GoodType:{0} cant change to RewardType", type);
    return RewardType::None;
}

}  // namespace game
