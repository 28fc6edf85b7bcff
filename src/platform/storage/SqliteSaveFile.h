// The save as an SQLite file with the one table prefs(key, value). The file stays locked while the game runs.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/SaveFile.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteSaveFile : public engine::SaveFile {
public:
    // Creates the file and its folder if they are missing. A file that is damaged, is not a save, cannot be written or
    // is in use is left as it is, and the exception's text tells the player which file and why.
    // Until the first write it changes nothing on disk, and a refusal leaves no file beside the save.
    explicit SqliteSaveFile(std::string path);
    ~SqliteSaveFile() override;
    SqliteSaveFile(const SqliteSaveFile&) = delete;
    SqliteSaveFile& operator=(const SqliteSaveFile&) = delete;

    std::vector<engine::Preference> Read() override;
    // A save that was deleted while the game ran is made anew where it was, folder and all.
    void Write(const std::vector<const engine::Preference*>& changes) override;
    bool IsLost() override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    using Identity = std::pair<dev_t, ino_t>;

    void OpenAndCheck();
    void Open();
    void Close();
    void CheckTable();
    void PrepareToWrite();
    void OpenAnew();
    void WriteOne(const engine::Preference& change);

    Statement Prepare(const char* sql);
    // Runs one statement and gives the first value of its first row, if it has any.
    std::string Run(const char* sql);
    int Check(int result) const;
    [[noreturn]] void Fail(const std::string& problem) const;

    std::string m_Path;
    std::unique_ptr<sqlite3, Closer> m_Database;
    Statement m_Put;
    Statement m_Delete;
    // Of the file that was opened, to notice when the path leads elsewhere.
    Identity m_Identity{};
    // The journals that were not there before this opened the save.
    std::vector<std::string> m_SideFilesToTidy;
    bool m_HasTable = false;
    bool m_HasWritten = false;
    bool m_IsLost = false;
};

}  // namespace platform
