// A real save, edited by hand or by another program, and started: each value is read as the number that it spells or
// refused by name, and a refused save is left exactly as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <ranges>

#include "app/GameStatus.h"
#include "base/Console.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Engine.h"
#include "game/shell/Lauch.h"
#include "playtest/Driver.h"
#include "progression/dress/DataDress.h"
#include "support/Log.h"
#include "support/Paths.h"
#include "tarnikhost/host/BaseComponent.h"
#include "world/model/DataWorld.h"

namespace app {
namespace {

using namespace game;

constexpr const char* Gold = "Good_Gold_1_Gold";
constexpr const char* WorldLevel = "<Root>.World1.LevelInfo.WorldLevel";
constexpr const char* MaxWorld = "Velloway_MaxWorldID";
constexpr const char* WornDress = "<Root>.DressUse_Character";
constexpr const char* PlayTime = "gamePlayTime";
// The map of the shipped content shows nine worlds.
constexpr int WorldsOnTheMap = 9;

struct Edit {
    std::string Name;
    const char* Key;
    // An SQL literal, so that every kind of cell can be stored.
    std::string Stored;
    // Empty if the game takes the value.
    std::string Refusal;
    // What the game makes of a value that it takes.
    double (*Read)() = nullptr;
    double Expected = 0;
    // Whether a warning names the key, as for a value brought back into range.
    bool Warns = false;
    double Tolerance = 0;
};

void PrintTo(const Edit& edit, std::ostream* out) {
    *out << edit.Key << " = " << edit.Stored;
}

double WalletGold() {
    return Lauch::World->WorldInfo->GoldData->Count();
}

double Level() {
    return Lauch::World->GetWorldInfo(1)->LevelInfo->Level->Value();
}

double HighestWorld() {
    return Lauch::World->MaxWorldID->Value();
}

double Dress() {
    return Lauch::Dress->UseDressDict.at(DressType::Character)->Value();
}

double PlayedSeconds() {
    return Lauch::Base->GamePlayTime();
}

std::string Refused(std::string_view key, std::string_view problem, std::string_view value) {
    return Format("The saved value of '{0}' {1}: '{2}'.", key, problem, value);
}

class RealSave : public testing::Test {
protected:
    RealSave() {
        m_Settings.Game.ContentFolders = {support::SourcePath("content")};
        m_Settings.Game.SavePath = m_Folder.Path("save.db");
        // A few seconds of play write the keys of a new game.
        Start();
        m_Driver->Wait(3);
        Quit();
        // A new day counts a day more, and starts new rounds: much that a refused start must not write.
        m_Settings.Now += TicksPerDay;
    }

    void Start() { m_Driver = std::make_unique<playtest::Driver>(m_Settings); }

    void Quit() {
        m_Driver->Quit();
        m_Driver.reset();
    }

    // As the program does: it stops at the first error while loading.
    bool Loads() {
        for (int frame = 0; frame < 600 && Console::ErrorCount() == 0; ++frame) {
            if (!IsLoading()) return true;
            m_Driver->Frames();
        }
        return false;
    }

    void Store(const Edit& edit) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(m_Settings.Game.SavePath.c_str(), &database), SQLITE_OK);
        const std::string sql = Format("INSERT OR REPLACE INTO prefs VALUES('{0}', {1})", edit.Key, edit.Stored);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    // The save and anything beside it.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& file : std::filesystem::directory_iterator(m_Folder.Path())) {
            std::ifstream in(file.path(), std::ios::binary);
            files[file.path().filename()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }

    static std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
        const auto names = std::views::keys(files);
        return {names.begin(), names.end()};
    }

    support::TemporaryFolder m_Folder;
    playtest::Settings m_Settings;
    std::unique_ptr<playtest::Driver> m_Driver;
};

class EditedSave : public RealSave, public testing::WithParamInterface<Edit> {};

TEST_F(RealSave, IsLeftAsItWasByAFaultLateInLoading) {
    const support::TemporaryFolder overlay;
    std::filesystem::create_directory(overlay.Path("scenes"));
    std::ofstream(overlay.Path("scenes/world1.yaml")) << "name: World1\ncomponents: {Nonsense: {}}\n";
    m_Settings.Game.ContentFolders.push_back(overlay.Path());
    const auto before = Files();
    const support::ExpectedErrors expected{"scenes/world1.yaml"};
    Start();
    EXPECT_FALSE(Loads());
    Quit();
    EXPECT_TRUE(Files() == before) << "The save was changed.";
}

TEST_P(EditedSave, IsReadAsItsKindOrRefusedByNameAndLeftAlone) {
    const Edit& edit = GetParam();
    Store(edit);
    const auto before = Files();
    if (!edit.Refusal.empty()) {
        const support::ExpectedErrors expected{edit.Refusal};
        Start();
        EXPECT_FALSE(Loads());
        Quit();
        const auto after = Files();
        EXPECT_EQ(Names(after), Names(before));
        EXPECT_TRUE(after == before) << "The refused save was changed.";
        return;
    }
    Start();
    ASSERT_TRUE(Loads());
    EXPECT_NEAR(edit.Read(), edit.Expected, edit.Tolerance);
    EXPECT_EQ(support::TimesLogged(Format("The saved value of '{0}'", edit.Key)), edit.Warns ? 1 : 0);
    Quit();
}

// Each is a stored value that was once taken, replaced without a word, or misread.
const Edit Edits[] = {
    {"GoldNaN", Gold, "'NaN'", Refused(Gold, "is not a number", "NaN")},
    {"GoldInfinite", Gold, "'inf'", Refused(Gold, "is not a number", "inf")},
    {"GoldBelowZero", Gold, "'-5'", Refused(Gold, "is below zero", "-5")},
    {"GoldWithARoundingResidue", Gold, "'-2.77555756156289E-17'", "", WalletGold, 0},
    {"GoldAsAnInteger", Gold, "5000", "", WalletGold, 5000},
    {"GoldNull", Gold, "NULL", Refused(Gold, "is not a number", "NaN")},
    {"LevelAsText", WorldLevel, "'11'", "", Level, 11},
    {"LevelWithAFraction", WorldLevel, "11.5", Refused(WorldLevel, "is not a whole number", "11.5")},
    {"LevelAsWords", WorldLevel, "'abc'", Refused(WorldLevel, "is not a number", "abc")},
    {"LevelWiderThanItsKind", WorldLevel, "4294967307", Refused(WorldLevel, "is out of range", "4294967307")},
    {"LevelBelowOne", WorldLevel, "-3", Refused(WorldLevel, "is no level that this world has", "-3")},
    {"LevelZero", WorldLevel, "0", Refused(WorldLevel, "is no level that this world has", "0")},
    {"LevelBeyondTheTable", WorldLevel, "999999", Refused(WorldLevel, "is no level that this world has", "999999")},
    {"LevelAtTheWidest", WorldLevel, "2147483647",
     Refused(WorldLevel, "is no level that this world has", "2147483647")},
    {"HighestWorldBeyondTheMap", MaxWorld, "999", "", HighestWorld, WorldsOnTheMap, true},
    {"HighestWorldZero", MaxWorld, "0", "", HighestWorld, 1, true},
    {"HighestWorldBelowZero", MaxWorld, "-1", "", HighestWorld, 1, true},
    {"UnknownDress", WornDress, "999", "", Dress, 1, true},
    {"PlayTimeAsText", PlayTime, "'3000.5'", "", PlayedSeconds, 3000.5, false, 2},
    {"PlayTimeAsWords", PlayTime, "'abc'", Refused(PlayTime, "is not a number", "abc")},
};

INSTANTIATE_TEST_SUITE_P(Rows, EditedSave, testing::ValuesIn(Edits),
                         [](const testing::TestParamInfo<Edit>& row) { return row.param.Name; });

}  // namespace
}  // namespace app
