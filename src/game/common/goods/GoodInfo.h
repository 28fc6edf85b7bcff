// One saved amount of a currency. Every change queues a ShowGoodsChangeEventArgs; nothing here keeps it above zero.
#pragma once

#include "game/Prelude.h"
#include "game/common/goods/GoodStruct.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

class GoodInfo : public DataNodeVariable {
public:
    // The name of the record's node, and its plain key in the save.
    static constexpr char DataKey[] = "Good_{0}_{1}";

    static GoodInfo* Create(std::string_view key, game::GoodType type, double defaultCount,
                            IDataNode* parentNode = nullptr);

    game::GoodType GoodType{};
    // Whose it is: the player's or a world's.
    std::string GoodKey;

    double Count() const { return countInfo->Value(); }
    bool CheckEnoughCount(double count) const { return count <= Count(); }
    void AddCount(double count, std::string_view changeType = "");
    void CostPrize(double count, std::string_view changeType = "") { AddCount(-count, changeType); }
    void SetCount(double count);

    std::string ToDataString() const override { return Format("{0}_{1}", GoodType, Count()); }
    void Clear() override;

private:
    Ref<BindableDoubleSave> countInfo;
};

// Moves up to `offered` from the wallet to what was paid so far. True once the price is reached.
bool PayInstalment(GoodInfo& wallet, BindableDoubleSave& paid, double price, double offered);

}  // namespace game
