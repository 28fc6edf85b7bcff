// The player's own currencies. Gold is not among them: each world has its own. An empty key means the current one, and
// a currency that the player does not have counts as none.
#pragma once

#include "game/common/goods/GoodInfo.h"
#include "tarnik/data/Data.h"

namespace game {

class DataGood : public Data {
public:
    static constexpr char GoodDefaultKey[] = "0";

    Ref<BindableProperty<std::string>> CurrentKey;

    void LoadGoodInfo(std::string_view key, double defaultCount);
    void SetNewKeyGoodKey(std::string_view key);

    Ref<GoodInfo> GetGoodInfo(GoodType type, std::string_view key = "") const;
    double GetCount(GoodType type, std::string_view key = "") const;
    bool CheckEnoughCount(GoodType type, double count, std::string_view key = "") const;
    bool CheckEnoughCount(const GoodStruct& info, std::string_view key = "") const {
        return CheckEnoughCount(info.Type, info.Count, key);
    }

    void AddGoodCount(GoodType type, double count, std::string_view key = "", std::string_view changeType = "");
    void AddGoodCount(const GoodStruct& info, std::string_view key = "", std::string_view changeType = "") {
        AddGoodCount(info.Type, info.Count, key, changeType);
    }
    void AddGold(double count, std::string_view key = "") { AddGoodCount(GoodType::Gold, count, key); }
    // Does not check the balance.
    void CostPrize(const GoodStruct& prizeInfo, std::string_view key = "") {
        AddGoodCount(prizeInfo.Type, -prizeInfo.Count, key);
    }

    void Init() override;
    void Load() override;
    void Shutdown() override {}

private:
    std::string_view KeyOrCurrent(std::string_view key) const { return key.empty() ? CurrentKey->Value() : key; }
};

}  // namespace game
