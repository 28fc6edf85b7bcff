// The save as an SQLite file with the one table prefs(key, value). The file stays locked while the game runs.
#pragma once

#include <memory>
#include <string>

#include "engine/prefs/SaveFile.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteSaveFile : public engine::SaveFile {
public:
    // Creates the file and its folder if they are missing. A file that is damaged, is not a save, cannot be written or
    // is in use is left as it is, and the exception's text tells the player which file and why.
    explicit SqliteSaveFile(std::string path);

    std::vector<engine::Preference> Read() override;
    void Write(const std::vector<const engine::Preference*>& changes) override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Open();
    void CheckOrCreateTable();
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
};

}  // namespace platform
