// A table as content holds it: `config/<Table>.yaml`, or all files of the folder `config/<Table>/` in name order. Each
// file is `tableList:` and the rows.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/content/ContentNode.h"
#include "tarnik/datatable/DataTable.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

struct ConfigInfo : IDataRow {
    // A row that gives none has its place in the table, from 1.
    int ID = 0;

    int Id() const override { return ID; }
    virtual void DescribeColumns(Fields& fields) = 0;
    void Describe(Fields& fields);
};

class ConfigurationAsset : public Object {
public:
    // Every table below the folder, in name order.
    static std::vector<std::unique_ptr<ConfigurationAsset>> LoadAll(std::string_view folder);

    virtual const Type& RowType() const = 0;

    std::vector<std::shared_ptr<ConfigInfo>> tableList;

private:
    virtual std::shared_ptr<ConfigInfo> NewRow() const = 0;
    void Read(const ContentNode& file);
};

// A table is an empty subclass, registered under the name of its file.
template <class Row>
class BaseConfigurationTable : public ConfigurationAsset {
public:
    const Type& RowType() const final { return Types::Register<Row, IDataRow>(); }

private:
    std::shared_ptr<ConfigInfo> NewRow() const final { return std::make_shared<Row>(); }
};

}  // namespace tarnikhost
