// Sells the store's real-money rows, and grants and reads the rows of the reward table.
#pragma once

#include <vector>

#include "engine/services/PurchaseService.h"
#include "game/Prelude.h"
#include "game/common/RewardEnums.h"
#include "game/common/goods/GoodStruct.h"
#include "tarnik/data/Data.h"

namespace game {

struct StoreConfigInfo;

enum class IAPRewardType {
    RemoveAdForever,
    RemoveAdForeverWithMagicItem,
    RemoveRewardByTick,
    Gold,
    Diamond,
    Permanent_Boost,
    Small_Box_Offer,
    Big_Box_Offer
};
EnumNames NamesOf(IAPRewardType);

class InitializeGamingServices : public Data {
public:
    std::vector<Product> IAPList;

    // Buys one, whatever the count. The outcome is one of the ShowStore_ events.
    void Purchase(const std::string& productID, int count = 1);
    void RestorePurchase();
    // Null for a product that is not on sale.
    const Product* GetIAPData(std::string_view productID) const;
    std::span<const Product> GetIAPList() const;

    // Grants the whole row, or returns false and grants nothing.
    static bool GetRewardID(int rewardID);

    // These log an error for a row that is missing, and give none, 0 or nothing.
    static RewardType GetFirstRewardType(int rewardID);
    static double GetFirstRewardCount(int rewardID);
    static GoodStruct GetFirstGoodStruct(int rewardID);
    static void GetGoodStructsInRewardConfig(int rewardID, std::vector<GoodStruct>* list);

    static GoodStruct GetGoodStructInStoreCostType(const StoreConfigInfo& configInfo);
    static GoodType GetStoreCostToGoodType(StoreCostType type);
    static GoodType GetRewardTypeToGoodType(RewardType type);
    static RewardType GetGoodTypeToRewardType(GoodType type);

    void Init() override;
    void Load() override;
    void Shutdown() override {}

private:
    void InitData();
    void InitEvent();
    void SetPurchaseSuccess(const std::string& productId);
};

}  // namespace game
