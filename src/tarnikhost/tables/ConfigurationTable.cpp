/*
 * Reads tables from content files. LoadAll takes the table's type from the path and makes one
 * asset for each run of files of that type, and Read appends the rows of each file to it. Errors
 * are raised on the content node, so that they point at the place in the file.
 */
#include "tarnikhost/tables/ConfigurationTable.h"

#include <set>

#include "base/Format.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "tarnik/utility/Cast.h"

namespace tarnikhost {

void ConfigInfo::Describe(Fields& fields) {
    fields.Optional("ID", ID);
    DescribeColumns(fields);
}

std::vector<std::unique_ptr<ConfigurationAsset>> ConfigurationAsset::LoadAll(std::string_view folder) {
    ContentLibrary& content = Engine::Current().Content();
    std::vector<std::unique_ptr<ConfigurationAsset>> assets;
    for (const std::string& path : content.List(folder)) {
        const ContentNode& file = content.Document(path);
        // The 1 skips the slash after the folder: below `config`, the path `config/SoundConfig/a`
        // leaves `SoundConfig/a`, whose first part names the table.
        const std::string_view name = Split(std::string_view(path).substr(folder.size() + 1), '/').front();
        const Type* type = Types::FindByName(name);
        if (!type) file.Fail(Format("expected a table, but none is named '{0}'", name));
        // Only the last asset is compared, so this relies on the files of one table coming one
        // after another.
        if (assets.empty() || assets.back()->GetType() != *type) assets.push_back(CreateAs<ConfigurationAsset>(*type));
        assets.back()->Read(file);
    }
    return assets;
}

void ConfigurationAsset::Read(const ContentNode& file) {
    // A file that lost its rows would otherwise load as an empty table, and fail far from here.
    if (!file.IsMap()) file.FailExpecting("a table: `tableList:` and its rows");
    file.AllowKeys({"tableList"});
    std::set<int> ids;
    // Rows from earlier files of the same table count too, so an ID cannot repeat across files.
    for (const std::shared_ptr<ConfigInfo>& earlier : tableList) ids.insert(earlier->ID);
    for (const ContentNode& written : file.Require("tableList").Items()) {
        ConfigInfo& row = *tableList.emplace_back(NewRow());
        // The new row is already counted, so the first gets 1. This must come before ReadValue,
        // which replaces it if the row gives an ID.
        row.ID = static_cast<int>(tableList.size());
        ReadValue(row, written, {});
        // The table would refuse the row too, but without saying where it is written.
        if (!ids.insert(row.ID).second) written.Fail(Format("the ID {0} is an earlier row's too", row.ID));
    }
}

}  // namespace tarnikhost
