/*
 * Tests SqliteSaveFile on real files in a temporary folder: what is written must be read back
 * exactly, and whatever is not a usable save must be refused by the constructor and left
 * untouched. The fixture writes and reads through the class, while RunSql and plain streams
 * prepare states that the class would not produce itself. ExpectRefused compares the file's bytes
 * and the folder's listing before and after the attempt.
 */
#include "platform/storage/SqliteSaveFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "support/Paths.h"

namespace platform {
namespace {

using engine::Preference;
using engine::PreferenceValue;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Values = std::map<std::string, PreferenceValue>;

struct SaveFileTest : testing::Test {
    static void Write(SqliteSaveFile& file, const Values& values) {
        // A deque, because changes points into it: adding at its end leaves earlier elements in
        // place, where a growing vector would move them.
        std::deque<Preference> preferences;
        std::vector<const Preference*> changes;
        for (const auto& [key, value] : values) changes.push_back(&preferences.emplace_back(Preference{key, value}));
        file.Write(changes);
    }

    void Write(const Values& values) const {
        SqliteSaveFile file(Path);
        Write(file, values);
    }

    static Values Read(SqliteSaveFile&& file) {
        Values values;
        for (const Preference& preference : file.Read()) values[preference.Key] = preference.Value;
        return values;
    }

    // Uses a connection of its own, so the tests call it only while no SqliteSaveFile has the path
    // open.
    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(Path.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    std::string Bytes() const {
        // A folder or a device counts as empty, which lets ExpectRefused handle paths that are no
        // regular file.
        if (!std::filesystem::is_regular_file(Path)) return {};
        std::ifstream file(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::vector<std::string> FilesBeside() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(Folder.Path())) names.push_back(file.path());
        std::ranges::sort(names);
        return names;
    }

    void ExpectRefused(const std::string& problem) const {
        const std::string before = Bytes();
        const std::vector<std::string> files = FilesBeside();
        EXPECT_THAT([&] { SqliteSaveFile file(Path); }, ThrowsMessage<std::exception>(HasSubstr(Path + " " + problem)));
        // Compared as a bool to keep binary contents out of the failure message.
        EXPECT_TRUE(Bytes() == before);
        EXPECT_EQ(FilesBeside(), files);
    }

    support::TemporaryFolder Folder;
    std::string Path = Folder.Path("save.db");
};

TEST_F(SaveFileTest, KeepsOddKeysAndEveryKindOfValueExactly) {
    Path = Folder.Path("new/folder/save.db");
    // The first two keys differ only in a trailing space. The text with the zero byte is 8 bytes
    // long: two characters of three bytes each in UTF-8, the zero and the "!".
    Values values{{"<Root>.World{0}.LastRecrdTime ", "638712864000000000"},
                  {"<Root>.World{0}.LastRecrdTime", ""},
                  {"'); DROP TABLE prefs; --", std::string("披萨\0!", 8)},
                  {"least", std::numeric_limits<int>::min()},
                  {"tenth", 0.1f},
                  {"whole", 3.0f},
                  {"tiny", std::numeric_limits<float>::denorm_min()},
                  {"gone", 1}};
    Write(values);
    // The second write carries changes only: an empty value removes its key, and keys that are not
    // named stay.
    Write({{"gone", {}}, {"tenth", 0.7f}});

    values.erase("gone");
    values["tenth"] = 0.7f;
    EXPECT_EQ(Read(SqliteSaveFile(Path)), values);
}

TEST_F(SaveFileTest, AFailedWriteChangesNothingAndTheNextOneWorks) {
    Write({{"gold", 1}});
    RunSql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'refused' BEGIN SELECT RAISE(ABORT, ''); END");
    SqliteSaveFile file(Path);
    // The map hands over "gold" before "refused", so gold still being 1 at the end shows that the
    // whole batch was undone.
    EXPECT_ANY_THROW(Write(file, {{"gold", 2}, {"refused", 2}}));
    Write(file, {{"level", 3}});
    EXPECT_EQ(Read(std::move(file)), (Values{{"gold", 1}, {"level", 3}}));
}

TEST_F(SaveFileTest, LeavesOtherFilesAlone) {
    for (const char* text : {"\n", "Shopping list: flour, tomatoes, basil"}) {
        std::ofstream(Path) << text;
        ExpectRefused("is not a save");
    }
    // Empties the file first, as SQLite takes an empty file for a new database; the result is a
    // valid database whose prefs table has other columns.
    std::ofstream(Path).flush();
    RunSql("CREATE TABLE prefs(name, colour)");
    ExpectRefused("is not a save");
}

TEST_F(SaveFileTest, LeavesADamagedSaveAlone) {
    Write({{"gold", 1}});
    std::string bytes = Bytes();
    // Keeps the length and the SQLite header at the front, so the file still looks like a database
    // and the damage shows only further in.
    bytes.replace(4096, 64, 64, '\xFF');
    std::ofstream(Path, std::ios::binary) << bytes;
    ExpectRefused("is damaged");
}

TEST_F(SaveFileTest, RefusesASaveThatIsInUse) {
    // The first round starts with nothing at Path, the second with what the first left there.
    for (const char* age : {"new", "existing"}) {
        SCOPED_TRACE(age);
        const SqliteSaveFile running(Path);
        ExpectRefused("is in use by another running game");
    }
}

TEST_F(SaveFileTest, RefusesAPlaceThatCannotBeWritten) {
    std::ofstream(Path) << "a file, where a folder is needed";
    Path += "/save.db";
    ExpectRefused("cannot be written");
}

TEST_F(SaveFileTest, ANumberTooWideForItsKindKeepsItsDigits) {
    Write({{"gold", 1}});
    // 4294967307 is 2^32 + 11 and would shrink to 11 in 32 bits. 0.1 has no equal float and so
    // comes back as text, while 11.5 fits exactly. SQLite stores NaN as NULL, hence the NaN for
    // 'nothing'.
    RunSql("INSERT INTO prefs VALUES('wide', 4294967307), ('exact', 0.1), ('half', 11.5), ('nothing', NULL)");
    const Values values = Read(SqliteSaveFile(Path));
    EXPECT_EQ(values.at("wide"), PreferenceValue("4294967307"));
    EXPECT_EQ(values.at("exact"), PreferenceValue("0.1"));
    EXPECT_EQ(values.at("half"), PreferenceValue(11.5f));
    EXPECT_TRUE(std::isnan(std::get<float>(values.at("nothing"))));
}

TEST_F(SaveFileTest, ASaveThatIsOnlyReadStaysAsItWas) {
    Write({{"gold", 1}});
    // WAL mode is recorded in the file itself, and SQLite keeps extra files beside such a database
    // while it is open; neither may show a trace after reading.
    RunSql("PRAGMA journal_mode = WAL");
    const std::string before = Bytes();
    const std::vector<std::string> files = FilesBeside();
    EXPECT_EQ(Read(SqliteSaveFile(Path)), (Values{{"gold", 1}}));
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(FilesBeside(), files);

    std::ofstream(Path, std::ios::binary) << before.substr(0, before.size() / 2);
    ExpectRefused("is damaged");
}

TEST_F(SaveFileTest, RefusesWhatIsNoFile) {
    Path = Folder.Path("folder");
    std::filesystem::create_directory(Path);
    ExpectRefused("is not a save");
    Path = "/dev/null";
    ExpectRefused("is not a save");
}

TEST_F(SaveFileTest, ASaveDeletedWhileTheGameRunsIsMadeAnewWithEverything) {
    Path = Folder.Path("folder/save.db");
    {
        SqliteSaveFile file(Path);
        Write(file, {{"gold", 1}});
        EXPECT_FALSE(file.IsLost());
        // The open handle outlives the deleted name on POSIX systems, so the loss shows only by
        // looking at the path again.
        std::filesystem::remove_all(Folder.Path("folder"));
        EXPECT_TRUE(file.IsLost());
        Write(file, {{"gold", 2}, {"level", 3}});
        EXPECT_FALSE(file.IsLost());
    }
    EXPECT_EQ(Read(SqliteSaveFile(Path)), (Values{{"gold", 2}, {"level", 3}}));

    SqliteSaveFile again(Path);
    // The handle follows the renamed file, and Path then names a stranger's file, which a write
    // must not replace.
    std::filesystem::rename(Path, Path + ".old");
    std::ofstream(Path) << "another file";
    EXPECT_TRUE(again.IsLost());
    EXPECT_THAT([&] { Write(again, {{"gold", 4}}); }, ThrowsMessage<std::exception>(HasSubstr("was replaced")));
}

}  // namespace
}  // namespace platform
