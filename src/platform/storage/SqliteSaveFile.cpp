#include "platform/storage/SqliteSaveFile.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

using engine::Preference;
using engine::PreferenceValue;

constexpr const char* NotASave = "is not a save of this game";
constexpr const char* SideFileSuffixes[] = {"-wal", "-shm", "-journal"};

std::string TextOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// A number too wide for its kind here keeps its exact digits as text, so that whoever reads it can tell.
PreferenceValue ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 whole = sqlite3_column_int64(row, column);
            if (std::in_range<int>(whole)) return static_cast<int>(whole);
            return std::to_string(whole);
        }
        case SQLITE_FLOAT: {
            const double real = sqlite3_column_double(row, column);
            if (static_cast<double>(static_cast<float>(real)) == real) return static_cast<float>(real);
            std::array<char, std::numeric_limits<double>::max_digits10 + 8> digits{};
            return std::string(digits.data(), std::to_chars(digits.begin(), digits.end(), real).ptr);
        }
        // SQLite stores a NaN as NULL.
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
        default: return TextOf(row, column);
    }
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void SqliteSaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void SqliteSaveFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteSaveFile::SqliteSaveFile(std::string path) : m_Path(std::move(path)) {
    for (const char* suffix : SideFileSuffixes) {
        std::error_code error;
        if (!std::filesystem::exists(m_Path + suffix, error)) m_SideFilesToTidy.push_back(m_Path + suffix);
    }
    try {
        OpenAndCheck();
    } catch (...) {
        Close();
        throw;
    }
}

SqliteSaveFile::~SqliteSaveFile() {
    Close();
}

void SqliteSaveFile::OpenAndCheck() {
    Open();
    // Until the first write, closing would otherwise fold a journal left by a killed run into a file that may turn
    // out not to be ours to change.
    sqlite3_db_config(m_Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Run("PRAGMA locking_mode = EXCLUSIVE");
    Run("BEGIN EXCLUSIVE");
    CheckTable();
    Run("COMMIT");
}

void SqliteSaveFile::Open() {
    // SQLite gives some relative names, such as ":memory:", a meaning of their own.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(m_Path, error);
    if (!error) std::filesystem::create_directories(file.parent_path(), error);
    if (error) Fail("cannot be written (" + error.message() + ")");
    // A device or a folder is no place for a save, and SQLite would put its journal beside it.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) Fail(NotASave);
    // SQLite would take a file of one byte for an empty one and overwrite it.
    if (std::filesystem::file_size(file, error) == 1) Fail(NotASave);

    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_Database.reset(database);
    Check(result);
    if (sqlite3_db_readonly(database, "main") == 1) Check(SQLITE_READONLY);
    struct stat opened {};
    if (stat(file.c_str(), &opened) == 0) m_Identity = {opened.st_dev, opened.st_ino};
}

void SqliteSaveFile::Close() {
    m_Put.reset();
    m_Delete.reset();
    m_Database.reset();
    // What opening a save in a write-ahead log made beside it, when nothing was written since.
    if (m_HasWritten) return;
    for (const std::string& side : m_SideFilesToTidy) {
        std::error_code error;
        if (std::filesystem::file_size(side, error) == 0 && !error) std::filesystem::remove(side, error);
    }
}

void SqliteSaveFile::CheckTable() {
    if (Run("PRAGMA integrity_check(1)") != "ok") Check(SQLITE_CORRUPT);
    m_HasTable = Run("SELECT count(*) FROM sqlite_schema") != "0";
    if (m_HasTable && Run("SELECT group_concat(name || pk) FROM pragma_table_info('prefs')") != "key1,value0") {
        Fail(NotASave);
    }
}

// Nothing of this touches the file before the game first writes, so that a refused start leaves it as it was.
void SqliteSaveFile::PrepareToWrite() {
    sqlite3_db_config(m_Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A write-ahead log commits without waiting for the disk, which would cost frames, and still survives a kill.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    if (!m_HasTable) Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    m_HasTable = true;
    m_Put = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    m_Delete = Prepare("DELETE FROM prefs WHERE key = ?1");
}

bool SqliteSaveFile::IsLost() {
    struct stat now {};
    const bool isThere = stat(m_Path.c_str(), &now) == 0;
    m_IsLost = m_IsLost || !isThere || Identity{now.st_dev, now.st_ino} != m_Identity;
    return m_IsLost;
}

// Only into a place where nothing is: a file that someone put there instead is theirs.
void SqliteSaveFile::OpenAnew() {
    std::error_code error;
    if (std::filesystem::exists(m_Path, error)) Fail("was replaced by another file");
    Close();
    m_HasWritten = true;
    // From here on the path leads to the file that this opens, even if the rest of the opening fails.
    m_IsLost = false;
    OpenAndCheck();
}

std::vector<Preference> SqliteSaveFile::Read() {
    std::vector<Preference> preferences;
    if (!m_HasTable) return preferences;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        preferences.push_back({TextOf(rows.get(), 0), ValueOf(rows.get(), 1)});
    }
    return preferences;
}

void SqliteSaveFile::Write(const std::vector<const Preference*>& changes) {
    try {
        if (m_IsLost) OpenAnew();
        if (!m_Put) PrepareToWrite();
        Run("BEGIN");
        for (const Preference* change : changes) WriteOne(*change);
        Run("COMMIT");
    } catch (...) {
        if (m_Database) sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    m_HasWritten = true;
    m_IsLost = false;
}

void SqliteSaveFile::WriteOne(const Preference& change) {
    sqlite3_stmt* statement = m_Put.get();
    if (const auto* whole = std::get_if<int>(&change.Value)) {
        Check(sqlite3_bind_int(statement, 2, *whole));
    } else if (const auto* real = std::get_if<float>(&change.Value)) {
        Check(sqlite3_bind_double(statement, 2, *real));
    } else if (const auto* text = std::get_if<std::string>(&change.Value)) {
        Check(BindText(statement, 2, *text));
    } else {
        statement = m_Delete.get();
    }
    Check(BindText(statement, 1, change.Key));
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    Check(result);
}

SqliteSaveFile::Statement SqliteSaveFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

std::string SqliteSaveFile::Run(const char* sql) {
    const Statement statement = Prepare(sql);
    return Check(sqlite3_step(statement.get())) == SQLITE_ROW ? TextOf(statement.get(), 0) : std::string();
}

int SqliteSaveFile::Check(int result) const {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: Fail("is in use by another running game");
        case SQLITE_NOTADB: Fail(NotASave);
        case SQLITE_CORRUPT: Fail("is damaged");
        default: Fail(std::string("cannot be written (") + sqlite3_errstr(result) + ")");
    }
}

void SqliteSaveFile::Fail(const std::string& problem) const {
    throw std::runtime_error("The save file " + m_Path + " " + problem + ".");
}

}  // namespace platform
