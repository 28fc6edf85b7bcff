/*
 * Words the bonus of a station's level and picks the picture that goes with it. DescribeChoice
 * reads the ratios for the station's level through small helpers, then chooses by module type
 * which text and which icon key to combine. Dining tables get their variant from
 * GetDinningTableSpriteIndex, which asks the world's scene first and falls back on fixed lists.
 */
#include "ui/level/ChoiceDescription.h"

#include <algorithm>
#include <span>

#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/host/Log.h"
#include "world/model/DataWorld.h"
#include "world/model/StationInfos.h"
#include "world/scene/StationBinds.h"

namespace game {

std::optional<ChoiceDescription> DescribeChoice(const ModuleTakeLevelTakeConfig& station, bool isSpecial) {
    using namespace ConstClassValue;
    const ModuleType type = station.ModuleType();
    const int level = station.LevelInfo->Level();
    const auto ratio = [&](std::string_view key) { return station.GetWorkRatio(level, isSpecial, key); };
    // Ratios are fractions, so 0.5 becomes +50%, while amount prints the same 0.5 as +0.5.
    const auto percent = [&](std::string_view key) { return Format("+{0}%", ratio(key) * 100); };
    const auto amount = [&](std::string_view key) { return Format("+{0}", ratio(key)); };
    const auto variant = [&](const auto& which) { return Format("{0}_{1}", type, which); };
    // The first level of a counter also brings its worker.
    const bool bringsWorker = station.LevelInfo->ChooseIndex->Value() == GrowUpProgressGood::NoChoice && level <= 1;
    const auto counterText = [&](const std::string& speed) {
        return bringsWorker ? GetModuleLevelValue2(type, "Hire", {speed}) : GetModuleLevelValue(type, {speed});
    };
    const auto pricedText = [&](const std::string& price) {
        const std::string speed = percent(Level_Speed);
        // The text with a price is used only if the price ratio is above zero; otherwise the speed
        // stands alone.
        return ratio(Level_Price) > 0 ? GetModuleLevelValue2(type, "Special", {speed, price})
                                      : GetModuleLevelValue(type, {speed});
    };

    switch (type) {
        case ModuleType::CashierDesk:
            // The casts rest on the module type alone, so a station must be of the class that its
            // type stands for.
            return {{variant(static_cast<const CashierDeskInfo&>(station).ProduceItemType), counterText(percent(""))}};
        case ModuleType::PackageTable: return {{NameOf(type), counterText(percent(Level_Speed))}};
        case ModuleType::Produce:
            return {{variant(static_cast<const ProduceInfo&>(station).ProduceItemType),
                     GetModuleLevelValue(type, {percent(Level_Speed), amount(Level_Capacity)})}};
        case ModuleType::DriveThru:
            if (!bringsWorker) return {{NameOf(type), pricedText(amount(Level_Price))}};
            return {{NameOf(type), GetModuleLevelValue2(type, ratio(Level_Price) > 0 ? "Hire_Special" : "Hire",
                                                        {percent(Level_Speed), amount(Level_Price)})}};
        case ModuleType::DiningTable:
            return {{variant(GetDinningTableSpriteIndex(Lauch::World->CurrentWorldID->Value(), station.ModuleID)),
                     pricedText(percent(Level_Price))}};
        default: Log::Error("{0} is not deal", station.GetType()); return std::nullopt;
    }
}

int GetDinningTableSpriteIndex(int worldID, int tableID) {
    // The scene says which model each table has, so the picture follows it when a table is moved or swapped.
    const SceneObject& scene = ConstClassValue::GetWorldTemplate(worldID);
    for (const auto& table : scene.GetComponentsInChildren<DiningTableBind>(Search::All)) {
        // If two tables share a number, the first one found decides.
        if (table->ID == tableID) return table->SpriteIndex;
    }
    // A table that the scene does not place has the picture that the game gives its number, from table 1 on; any
    // further table is like the last.
    static constexpr int FirstWorld[] = {1, 1, 1, 1, 2, 2, 3, 3, 3, 1, 1, 1, 4, 5, 6};
    static constexpr int LaterWorlds[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 3, 4, 4, 1, 1, 3, 3, 4};
    // The lists differ in length and so in type; as spans they fit one conditional. Every world
    // but the first shares the second list.
    const auto models = worldID == 1 ? std::span<const int>(FirstWorld) : std::span<const int>(LaterWorlds);
    // The clamp keeps the index in range: in world 1 with its 15 entries, table 13 reads index 12
    // and gives 4, table 40 counts as 15 and gives 6, and table 0 counts as 1.
    return models[std::clamp(tableID, 1, static_cast<int>(models.size())) - 1];
}

}  // namespace game
