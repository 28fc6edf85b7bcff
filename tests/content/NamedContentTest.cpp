// Everything that the code, the templates or the tables ask for by name is there, and every text in both languages.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "content/ShippedTables.h"
#include "engine/model/MeshRenderer.h"
#include "engine/scene/Styles.h"
#include "game/common/ConstClassValue.h"
#include "game/common/config/RewardTables.h"
#include "game/common/config/WorldTables.h"
#include "progression/GameLinks.h"
#include "support/GameTest.h"
#include "tarnikhost/localization/LocalizeText.h"
#include "tarnikhost/tables/FrameworkTables.h"
#include "tarnikhost/ui/AutoAddListenerButton.h"
#include "ui/level/ChoiceDescription.h"
#include "world/scene/StationBinds.h"

namespace game {
namespace {

using namespace ConstClassValue;
using links::RowsOf;

// The game's own code, in one piece.
std::string GameSource() {
    // Directories are walked in no fixed order, which does no harm because the names found end up
    // in a set. The folders all lie under src/, so the search patterns written in this test cannot
    // match themselves.
    std::ostringstream text;
    for (const char* folder : {"game", "monetization", "world", "characters", "progression", "ui", "debugtools"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(support::SourcePath("src/") + folder)) {
            if (file.is_regular_file()) text << std::ifstream(file.path()).rdbuf();
        }
    }
    return text.str();
}

// Every name in the game's code that stands between those two pieces of text.
std::set<std::string> NamesBetween(std::string_view before, std::string_view after) {
    // Read from disk at the first call only, then shared by all later searches.
    static const std::string source = GameSource();
    std::set<std::string> names;
    // With `Open("` before and `"` after, the code `Open("UIDress")` gives UIDress. The name runs
    // over letters, digits and underscores, and the next search starts where it ended. Reading
    // source[at] at the very end gives a null character, which stops the run.
    for (size_t at = source.find(before); at != std::string::npos; at = source.find(before, at)) {
        const size_t start = at += before.size();
        while (std::isalnum(static_cast<unsigned char>(source[at])) || source[at] == '_') ++at;
        // Text with another character before the closing piece, such as a dot or a space, is
        // passed over, and so is an empty name.
        if (at > start && source.compare(at, after.size(), after) == 0) names.insert(source.substr(start, at - start));
    }
    // Without this, renaming a function in the game would leave nothing to check and the tests
    // would pass for no reason.
    EXPECT_FALSE(names.empty()) << "The code no longer has " << before << "..." << after;
    return names;
}

// Takes the one character after each brace, so "{0} of {1}" gives 0 and 1. Being a set, it ignores
// order and repeats, which may well differ between languages. A brace at the very end adds an
// empty string.
std::set<std::string> PlaceholdersIn(const std::string& text) {
    std::set<std::string> found;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        found.insert(text.substr(at + 1, 1));
    }
    return found;
}

// The column is a pointer to a member, so one search serves each table whose names are strings.
template <class Row>
bool HasRow(std::string Row::*column, const std::string& name) {
    return std::ranges::any_of(RowsOf<Row>(), [&](const Ref<Row>& row) { return (*row).*column == name; });
}

void ExpectText(const std::string& key) {
    EXPECT_TRUE(HasRow(&LanguageConfigInfo::Key, key)) << "no text " << key;
}

void ExpectSound(const std::string& name) {
    EXPECT_TRUE(HasRow(&SoundConfigInfo::SoundName, name)) << "no sound " << name;
}

// Either source will do: a picture in the sprite library, or a row of the sprite table that
// carries the name.
void ExpectSprite(const std::string& name) {
    EXPECT_TRUE(SystemOf<SpriteLibrary>().Find(name) || HasRow(&SpriteConfigInfo::ImageName, name))
        << "no sprite " << name;
}

// One name has to serve twice, as a row of the form table and as a registered type. A form with
// only one of the two fails.
void ExpectForm(const std::string& name) {
    EXPECT_TRUE(HasRow(&UIFormConfigInfo::FormName, name)) << "no form " << name;
    EXPECT_TRUE(Types::Find(name)) << name << " is not registered, so it cannot be opened by name";
}

// The sprites of a template are checked as it loads.
void ExpectNamesIn(SceneObject& prototype) {
    // A label without a key asks for no text, and likewise a button without a sound name, so both
    // are passed over.
    for (const auto& label : prototype.GetComponentsInChildren<LocalizeText>(Search::All)) {
        if (!label->dictionaryKey.empty()) ExpectText(label->dictionaryKey);
    }
    for (const auto& button : prototype.GetComponentsInChildren<AutoAddListenerButton>(Search::All)) {
        if (!button->SoundName.empty()) ExpectSound(button->SoundName);
    }
}

// `styles` are those that the world wears: a place other than its theme has pictures in its own paint.
void ExpectChoices(ModuleTakeLevelTakeConfig& station, const std::vector<std::string>& styles) {
    // Tries each choice at each level the station can have, from the highest down to 1, and checks
    // its words, its picture and the variant of the picture that is shown. It leaves the station's
    // level and chosen index changed, so a caller must not count on them afterwards.
    GrowUpProgressGood& level = *station.LevelInfo;
    station.GMUnlockAll();
    // The start is read once, after GMUnlockAll(). The body then writes each level into the
    // station itself, since both the description and the picture are asked of its current state.
    for (int reached = level.Level(); reached > 0; --reached) {
        level.CurrentLevel->SetValue(reached);
        // The bound is inclusive: the last index is the special choice, and only there is
        // DescribeChoice() asked for that one.
        for (int index = 0; index <= GrowUpProgressGood::SpecialChoice; ++index) {
            // The description is tried both with nothing chosen yet and with the first choice
            // taken.
            for (const int chosen : {GrowUpProgressGood::NoChoice, 0}) {
                level.ChooseIndex->SetValue(chosen);
                // A choice without a description makes value() throw, which fails the test at
                // once.
                const auto choice = DescribeChoice(station, index == GrowUpProgressGood::SpecialChoice).value();
                EXPECT_FALSE(choice.Ability.starts_with('<')) << choice.Ability;
                const std::string picture = GetModuleLevelImage(choice.IconKey, level.Level(), index);
                ExpectSprite(picture);
                const Sprite shown = SystemOf<SpriteLibrary>().Find(picture);
                // The first style is the place and the second its theme. If they are equal, the
                // picture is expected under its plain name. If they differ, DiningTable_1 in a
                // place called cove must be shown as DiningTable_1@cove. Fewer than two styles
                // make at() throw.
                const std::string own = styles.at(0) == styles.at(1) ? picture : picture + "@" + styles[0];
                // ExpectSprite() also accepts a name that only the sprite table knows. The library
                // then has no picture whose variant could be compared.
                if (shown) {
                    EXPECT_EQ(shown.Source()->Name, own);
                }
            }
        }
    }
}

using NamedContent = support::GameTest;

TEST_F(NamedContent, EveryTextIsThereOnceAndInBothLanguages) {
    std::set<std::string> keys;
    for (const auto& row : RowsOf<LanguageConfigInfo>()) {
        SCOPED_TRACE(row->Key);
        // insert() reports false for a key that an earlier row already has.
        EXPECT_TRUE(keys.insert(row->Key).second);
        EXPECT_NE(row->English, "");
        EXPECT_NE(row->ChineseSimplified, "");
        // A translation may move its placeholders about, but one that drops {1} or brings in a {2}
        // of its own fails here.
        EXPECT_EQ(PlaceholdersIn(row->English), PlaceholdersIn(row->ChineseSimplified));
    }
}

TEST_F(NamedContent, WhatTheCodeNamesExists) {
    // This search sees only classes that derive directly from UIFormLogic. BoundFormLogic is one
    // of them but is not itself expected to be a form. The loop below adds the names that calls
    // open and those that FormName() returns.
    for (const auto& form : NamesBetween("class ", " : public UIFormLogic")) {
        if (form != "BoundFormLogic") ExpectForm(form);
    }
    for (const char* call : {"OpenUIForm(\"", "Open(\"", "FormName() const override { return \""}) {
        for (const auto& form : NamesBetween(call, "\"")) ExpectForm(form);
    }

    for (const char* call : {"Localization->GetString(\"", "texts.GetString(\"", "ShowLocalized(\""}) {
        for (const auto& key : NamesBetween(call, "\"")) ExpectText(key);
    }
    // From here on some names are spelled out, because the searches find only whole names between
    // two fixed pieces of text.
    ExpectText("NoEnoughDressCoin");
    // Nine keys in all, from UnlockAreaTitle to SpecialOrder_TakeOut_Button. A further dialog
    // whose keys are joined in this way has to be added to the list.
    for (const char* dialog : {"UnlockArea", "SpecialOrder_Live_", "SpecialOrder_TakeOut_"}) {
        for (const char* part : {"Title", "Content", "Button"}) ExpectText(Format("{0}{1}", dialog, part));
    }
    // The enum supplies the names, so a new kind of reward is covered without a change here. The
    // part comes before the underscore, as in AdRewardTitle_ followed by the member's name.
    for (const EnumMember& pickup : NamesOf(AdRewardType{})) {
        for (const char* part : {"Title", "Tip", "Content"}) ExpectText(Format("AdReward{0}_{1}", part, pickup.Name));
    }

    // Matches the declaration of any character array whose name ends in Sound, wherever it stands
    // in the searched folders.
    for (const auto& sound : NamesBetween("Sound[] = \"", "\"")) ExpectSound(sound);
    ExpectSound(BgMusic);
    ExpectSound(Lauch::App->BtnClockSoundName);
    ExpectSound(Lauch::App->BtnCloseSoundName);

    for (const char* call : {"showSprite(\"", "showBuff(\""}) {
        for (const auto& sprite : NamesBetween(call, "\"")) ExpectSprite(sprite);
    }
    // The search returns only what follows the prefix, so the prefix is put back to get the full
    // picture name.
    for (const auto& ride : NamesBetween("\"SpeedBuff_", "\"")) ExpectSprite("SpeedBuff_" + ride);
    // The 1 belongs to the name: the pictures looked for are LevelReward_Gold1,
    // LevelReward_Diamond1 and LevelReward_DressCoin1.
    for (const char* currency : {"Gold", "Diamond", "DressCoin"}) ExpectSprite(Format("LevelReward_{0}1", currency));
    // The first member of this enum is left out, so no text or icon is asked for it. The mission
    // types below are checked from their first member on.
    for (const EnumMember& ability : NamesOf(DressAblityType{}).subspan(1)) {
        ExpectText(Format("DressAblity_{0}", ability.Name));
        ExpectSprite(GetDressAblityIcon(static_cast<DressAblityType>(ability.Value)));
    }
    for (const EnumMember& mission : NamesOf(SpecialMissionType{})) {
        ExpectText(Format("SpecialMission_{0}", mission.Name));
        ExpectSprite(GetSpecialMissionIcon(static_cast<SpecialMissionType>(mission.Value)));
    }
}

TEST_F(NamedContent, TheScenesOfEveryWorldTemplateAreTested) {
    // Other tests here count worlds up to ShippedWorldTemplates. A template added without raising
    // that number would escape them, and this comparison is what notices it.
    EXPECT_EQ(std::ssize(Lauch::App->WorldTemplates), ShippedWorldTemplates);
}

// Forms, worlds and the world map go through the same check of their labels and buttons.
TEST_F(NamedContent, WhatTheTemplatesNameExists) {
    for (const auto& form : RowsOf<UIFormConfigInfo>()) ExpectNamesIn(*form->TemplatePath);
    for (const Template& world : Lauch::App->WorldTemplates) ExpectNamesIn(*world);
    ExpectNamesIn(*Lauch::App->WorldMap);
}

TEST_F(NamedContent, WhatTheTablesNameExists) {
    for (const auto& step : RowsOf<GameEventConfigInfo>()) {
        if (!step->GameEventName.empty()) ExpectText(step->GameEventName);
    }
    for (const auto& hire : RowsOf<HireConfigInfo>()) {
        // The ID is part of the name, so a hire with ID 2 needs the text HireName_2.
        ExpectText(Format("HireName_{0}", hire->ID));
        ExpectSprite(GetHireImage(hire->ID));
    }
    for (const auto& level : RowsOf<LevelConfigInfo>()) {
        for (const LevelUnlockType unlock : level->UnlockList) {
            // None in the list opens nothing, so it has neither a text nor an icon.
            if (unlock == LevelUnlockType::None) continue;
            ExpectText(Format("upContent_{0}", unlock));
            ExpectSprite(GetUpgradeIconStr(unlock));
        }
        // Follows the level to its reward, since the icons shown for a level-up go by the reward's
        // types. The reward's own picture is checked separately below.
        const auto reward = Lauch::DataTable->GetDataTableRow<RewardConfigInfo>(level->RewardID);
        for (const RewardType type : reward->RewardTypeList) ExpectSprite(GetUpgradeRewardIconStr(type));
    }
    for (const auto& reward : RowsOf<RewardConfigInfo>()) ExpectSprite(reward->Img);
    for (const auto& offer : RowsOf<StoreConfigInfo>()) ExpectSprite(offer->Img);
    for (const auto& dress : RowsOf<DressConfigInfo>()) {
        // Picture and name depend on both the ID and the type, while the background goes by rarity
        // alone and is shared by all dresses of that rarity.
        ExpectSprite(GetDressImage(dress->ID, dress->DressType));
        ExpectSprite(Format("DressBG_{0}", dress->DressRarity));
        ExpectText(GetDressName(dress->ID, dress->DressType));
    }
}

TEST_F(NamedContent, EveryChoiceOfEveryStationHasItsPictureAndTextInEveryWorld) {
    // The worlds have to be taken in ascending order: the first is there from the start, and each
    // further one is added just before it is used.
    for (int worldID = 1; worldID <= ShippedWorldTemplates; ++worldID) {
        if (worldID > 1) Lauch::World->AddNewWorld();
        // The current world, the styles worn and the stations described must all belong to the
        // same world, or the pictures would be compared with the wrong place.
        Lauch::World->CurrentWorldID->SetValue(worldID);
        const std::vector<std::string> styles = GetWorldTemplate(worldID).GetComponent<WornStyles>()->Names;
        SystemOf<Styles>().Wear(this, styles);
        for (const auto& station : Lauch::World->GetWorldInfo(worldID)->Stations()) {
            // Stations without levels offer no choices and are passed over.
            if (auto* levelled = dynamic_cast<ModuleTakeLevelTakeConfig*>(station.Get())) {
                ExpectChoices(*levelled, styles);
            }
        }
    }
    // The fixture itself is the key under which styles are worn, so the same `this` has to be
    // given to Wear() and TakeOff().
    SystemOf<Styles>().TakeOff(this);
}

// The pictures that draw a pizza or the pizzeria's red carton, found in the drawings themselves so that a new one
// cannot reach the later worlds unnoticed. The pizza's own picture stays: it names what a pizzeria guest orders.
std::vector<std::string> PicturesOfThePizzeria() {
    std::vector<std::string> names;
    for (const char* folder : {"icons", "looked-up"}) {
        // Only files directly in the two folders are read, not those in folders below them.
        for (const auto& file : std::filesystem::directory_iterator(support::SourcePath("content/sprites/") + folder)) {
            const std::string name = file.path().stem().string();
            // A name with @ is already the variant for some place, as awning@cove would be. Only
            // plain names are wanted, because the caller asks whether a variant takes their place.
            if (name.find('@') != std::string::npos || name == "icon_pizza") continue;
            std::ostringstream text;
            text << std::ifstream(file.path()).rdbuf();
            const std::string drawing = text.str();
            // Either mark is enough. They are compared as exact text, so the same colour in small
            // letters, or the same path with other spacing, would not be found.
            if (drawing.find(R"(fill="#FFD75E")") != std::string::npos ||
                drawing.find(R"(d="M9 54 V76 L64 106 L119 76 V54Z" fill="#F0604A")") != std::string::npos) {
                names.push_back(name);
            }
        }
    }
    return names;
}

TEST_F(NamedContent, EveryLaterWorldDressesTheFormsAndCarsInItsPlaceAndInWhatItSells) {
    const std::vector<std::string> pizzeria = PicturesOfThePizzeria();
    // Both marks still find what they stand for, however the pictures are redrawn.
    for (const char* pizza : {"icon_snack", "icon_capacity"}) {
        EXPECT_NE(std::ranges::find(pizzeria, pizza), pizzeria.end()) << pizza;
    }
    // Gives the name of the picture that really stands behind a name under the styles now worn.
    // The name must be in the library, since the result is used without a check.
    const auto shown = [](const char* name) {
        return std::string(SystemOf<SpriteLibrary>().Find(name).Source()->Name);
    };
    // Starts at 2 because the first world is the pizzeria, where the plain pictures are the right
    // ones.
    for (int worldID = 2; worldID <= ShippedWorldTemplates; ++worldID) {
        const std::vector<std::string> styles = GetWorldTemplate(worldID).GetComponent<WornStyles>()->Names;
        SystemOf<Styles>().Wear(this, styles);
        // The awning and the shop must come in the variant of the place itself. For the pizzeria's
        // pictures below, any variant will do as long as it is not the plain one.
        EXPECT_EQ(shown("awning"), "awning@" + styles.at(0)) << "world " << worldID;
        EXPECT_EQ(shown("icon_shop"), "icon_shop@" + styles.at(0)) << "world " << worldID;
        // Pizzas, their cartons and ovens belong to the first world.
        for (const std::string& pizza : pizzeria) EXPECT_NE(shown(pizza.c_str()), pizza) << "world " << worldID;
        for (const char* oven : {"icon_oven", "Dressability_ProduceSpeed"})
            EXPECT_NE(shown(oven), oven) << "world " << worldID;
        // The drive-thru's cars show their look of the place, and never the town's taxi.
        for (const Template& car : Lauch::App->CarList) EXPECT_TRUE(car->Find("Body/" + styles[0])) << car->Name;
    }
    SystemOf<Styles>().TakeOff(this);
    // Shows that taking the styles off brings the plain picture back, so later tests do not start
    // in the last world's paint.
    EXPECT_EQ(shown("awning"), "awning");
}

// Whether a model's parts name a colour of that place, as in `paint: cove.20`.
bool NamesPaintOf(const ContentNode& parts, const std::string& place) {
    // Searches the children of a list or a map, with `node` fetching the child's content from an
    // item or an entry. The recursion goes through here, so a colour is found at any depth.
    const auto either = [&](const auto& children, const auto& node) {
        return std::ranges::any_of(children, [&](const auto& child) { return NamesPaintOf(node(child), place); });
    };
    // The dot keeps places apart whose names begin alike: for cove, "cove.20" counts but
    // "cover.20" does not.
    if (parts.IsScalar()) return parts.Text().starts_with(place + ".");
    if (parts.IsList())
        return either(parts.Items(), [](const ContentNode& item) -> const ContentNode& { return item; });
    // Only the values of a map are searched. A key that looks like a colour does not count.
    if (parts.IsMap())
        return either(parts.Entries(), [](const ContentEntry& entry) -> const ContentNode& { return entry.Value; });
    // A node that is neither text, list nor map names no colour.
    return false;
}

TEST_F(NamedContent, EveryStationOfEveryWorldIsPaintedInItsPlace) {
    for (int worldID = 1; worldID <= ShippedWorldTemplates; ++worldID) {
        const SceneObject& world = GetWorldTemplate(worldID);
        const std::string place = world.GetComponent<WornStyles>()->Names.at(0);
        int looks = 0;
        for (const auto& look : world.GetComponentsInChildren<MeshRenderer>(Search::All)) {
            const std::string& name = look->Node().Name;
            // Stations are recognised by the name of their node, so a model under any other name
            // is not checked.
            if (!name.starts_with("Best") && name != "Shelves") continue;
            ++looks;
            EXPECT_TRUE(NamesPaintOf(look->Parts(), place)) << look->Node().Path() << " is not painted in " << place;
        }
        // Renamed nodes would leave the loop with nothing to check, so at least one look must have
        // been found in each world.
        EXPECT_GT(looks, 0) << "world " << worldID;
    }
}

TEST_F(NamedContent, ATablesChoiceShowsItsOwnModelWhereverTheSceneHasIt) {
    // The second world's tables are read below, and they exist only once that world has been
    // added.
    Lauch::World->AddNewWorld();
    // Also makes the asked world the current one, a change that stays after the call. A number
    // that no table has gives a description saying so rather than nullopt, so pictureOf() does not
    // throw and the comparison fails with a readable result.
    const auto choiceOf = [](int worldID, int tableID) -> std::optional<ChoiceDescription> {
        Lauch::World->CurrentWorldID->SetValue(worldID);
        for (const auto& table : Lauch::World->GetWorldInfo(worldID)->DiningTableInfoList) {
            if (table->ModuleID == tableID) return DescribeChoice(*table, false);
        }
        return ChoiceDescription{"no such table", ""};
    };
    const auto pictureOf = [&](int worldID, int tableID) { return choiceOf(worldID, tableID).value().IconKey; };
    // The parasol and the lounge tables of the first world, and the parasol of the second.
    EXPECT_EQ(pictureOf(1, 13), "DiningTable_4");
    EXPECT_EQ(pictureOf(1, 14), "DiningTable_5");
    EXPECT_EQ(pictureOf(2, 13), "DiningTable_4");

    // These are the tables of the template that the game itself reads, not copies. A changed ID
    // therefore shows in the game's answers and has to be put back.
    const auto tablesOf = [](int worldID) {
        return GetWorldTemplate(worldID).GetComponentsInChildren<DiningTableBind>(Search::All);
    };
    // Renumbered in the scene, the round table 1 and the parasol 13 each keep the picture of their model.
    const auto tables = tablesOf(1);
    // The result of the search is used unchecked, so the scene must hold a table with that ID.
    const auto numbered = [&](int id) {
        return *std::ranges::find_if(tables, [id](const auto& table) { return table->ID == id; });
    };
    // Both tables are found before their IDs change places. The same line run again below finds
    // them under their new numbers and so restores the first state.
    std::swap(numbered(1)->ID, numbered(13)->ID);
    EXPECT_EQ(pictureOf(1, 1), "DiningTable_4");
    EXPECT_EQ(pictureOf(1, 13), "DiningTable_1");
    std::swap(numbered(1)->ID, numbered(13)->ID);

    // A table that the scene does not place has the picture that the game gives its number, and its words too.
    const auto unplaced = [&](int worldID, int tableID, const auto& look) {
        const auto shown = tablesOf(worldID);
        for (const auto& table : shown) table->ID = table->ID == tableID ? -tableID : table->ID;
        look();
        for (const auto& table : shown) table->ID = table->ID == -tableID ? tableID : table->ID;
    };
    unplaced(1, 14, [&] {
        const std::optional<ChoiceDescription> choice = choiceOf(1, 14);
        // ASSERT_TRUE leaves only this lambda, so the hidden table still gets its ID back.
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->IconKey, "DiningTable_5");
        EXPECT_FALSE(choice->Ability.empty());
    });
    // World, table ID and the number of the expected picture. The 4 for table 13 of the first
    // world is the one in DiningTable_4 above.
    for (const auto& [worldID, tableID, picture] : {std::tuple{1, 4, 1},
                                                    {1, 13, 4},
                                                    {1, 15, 6},
                                                    {1, 40, 6},
                                                    {2, 8, 2},
                                                    {2, 13, 4},
                                                    {2, 18, 3},
                                                    {2, 20, 4},
                                                    {2, 21, 1},
                                                    {2, 22, 1},
                                                    {2, 24, 3},
                                                    {2, 25, 4},
                                                    {3, 12, 3}}) {
        unplaced(worldID, tableID, [&] {
            EXPECT_EQ(GetDinningTableSpriteIndex(worldID, tableID), picture) << worldID << ' ' << tableID;
        });
    }
}

}  // namespace
}  // namespace game
