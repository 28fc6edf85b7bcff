/*
 * Answers lookups that depend on the world or on a type: which template, item or height to use,
 * and which image name or localized text belongs to it. World and item lookups read the lists on
 * Lauch::App, and ItemIndex gives templates and heights the same index, so both lists must keep
 * the same order. The name builders only fill in a pattern and don't check that such an image
 * exists.
 */
#include "game/common/ConstClassValue.h"

#include "engine/scene/SceneObject.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "world/model/DataWorld.h"

namespace game::ConstClassValue {
namespace {

bool IsFirstWorld() {
    return Lauch::World->CurrentWorldID->Value() == 1;
}

// Into the item lists: the first world's three wares, rubbish, the second package, the later worlds' three wares.
std::optional<int> ItemIndex(ProduceItemType itemType) {
    // Pizza, FruitJuice and Package are at 0, 1 and 2 in world 1 and at 5, 6 and 7 in other
    // worlds; Rubbish and Package2 stay at 3 and 4 everywhere.
    const int wares = IsFirstWorld() ? 0 : 5;
    switch (itemType) {
        case ProduceItemType::None: Log::Error("itemType is None"); return std::nullopt;
        case ProduceItemType::Pizza: return wares;
        case ProduceItemType::FruitJuice: return wares + 1;
        case ProduceItemType::Package: return wares + 2;
        case ProduceItemType::Rubbish: return 3;
        case ProduceItemType::Package2: return 4;
    }
    // Reached only by a value that is none of the enumerators; it gets the first item.
    return 0;
}

}  // namespace

// Counts from 1, and worlds past the last template share it: with 3 templates, world 5 gets 3.
int GetWorldTemplateID(int worldID) {
    return std::min(worldID, static_cast<int>(Lauch::App->WorldTemplates.size()));
}

SceneObject& GetWorldTemplate(int worldID) {
    // Turns the number into an index from 0; the max sends world 0 or a negative id to the first
    // template.
    return *Lauch::App->WorldTemplates.at(std::max(0, GetWorldTemplateID(worldID) - 1));
}

// Limits the id to the largest WorldID in the table: with rows up to 4, 9 becomes 4 and 2 stays 2.
// With no rows the answer is 1.
int GetMaxWorldID(int worldID) {
    if (worldID <= 0) return 1;
    int largest = 1;
    for (const auto& row : Lauch::DataTable->GetDataTable<GameEventConfigInfo>()->GetAllDataRows()) {
        largest = std::max(largest, row->WorldID);
    }
    return std::min(worldID, largest);
}

Ref<SceneObject> GetItemTemplate(ProduceItemType itemType) {
    const std::optional<int> index = ItemIndex(itemType);
    // None has no index and gives null, so callers must check; GetItemHeight gives 0 for it.
    return index ? &*Lauch::App->ItemList.at(*index) : nullptr;
}

float GetItemHeight(ProduceItemType itemType) {
    const std::optional<int> index = ItemIndex(itemType);
    return index ? Lauch::App->ItemHeightList.at(*index) : 0;
}

std::string GetUpgradeIconStr(LevelUnlockType type) {
    return Format(upgradeIconImg, type);
}

std::string GetUpgradeRewardIconStr(RewardType type) {
    return Format(upgradeRewardIconImg, type);
}

std::string GetModuleLevelImage(std::string_view type, int level, int index) {
    // World 1 has a name pattern of its own, so the result changes with the current world even for
    // equal arguments.
    return Format(IsFirstWorld() ? ModuleLevelImage : ModuleLevelImage2, type, level, index);
}

std::string GetHireImage(int id) {
    return Format("HireIcon_{0}", id);
}

std::string GetDressImage(int dressID, DressType type) {
    return Format(dressIconImg, dressID, type);
}

std::string GetDressAblityIcon(DressAblityType type) {
    return Format("Dressability_{0}", type);
}

std::string GetSpecialMissionIcon(SpecialMissionType type) {
    return Format("SpecialMission_{0}", type);
}

std::string GetSpecial2MissionIcon(SpecialMissionType type) {
    return Format("SpecialMission2_{0}", type);
}

std::string GetDressName(int dressID, DressType type) {
    return Format(dressName, dressID, type);
}

std::string GetModuleLevelValue(ModuleType type, std::initializer_list<FormatArg> values) {
    // Works in two steps: the type makes the localization key, then the values go into the text
    // found under it.
    return Lauch::Localization->GetStringWith(Format(ModuleLevelValue, type), values);
}

std::string GetModuleLevelValue2(ModuleType type, std::string_view key, std::initializer_list<FormatArg> values) {
    return Lauch::Localization->GetStringWith(Format(ModuleLevelValue2, type, key), values);
}

std::string GetDressAblityValue(DressAblityType type, float value) {
    // ProduceSpeed is held as a fraction, so 0.25 is shown as 25 percent; other values are shown
    // as they are.
    return type == DressAblityType::ProduceSpeed ? Format("+{0}%", value * 100) : Format("+{0}", value);
}

}  // namespace game::ConstClassValue
