/*
 * Fills the module's tables from loaded assets; both loaders share Fill and differ in the table
 * name they pass.
 */
#include "tarnikhost/tables/DataTableComponent.h"

namespace tarnikhost {

void DataTableComponent::LoadDataTable(const ConfigurationAsset* asset) {
    if (!asset) return TarnikLog::Warning("Data table name is invalid.");
    // The empty name makes this the table that the lookups by row type find.
    Fill(*asset, "");
    TarnikLog::Info("load {0} success", asset->GetType().Name);
}

void DataTableComponent::LoadNamedDataTable(const ConfigurationAsset* asset) {
    if (!asset) return TarnikLog::Warning("Data table name is invalid.");
    Fill(*asset, asset->GetType().FullName);
}

void DataTableComponent::Fill(const ConfigurationAsset& asset, std::string_view tableName) {
    DataTableBase& table = CreateDataTable(&asset.RowType(), tableName);
    for (const std::shared_ptr<ConfigInfo>& row : asset.tableList) table.AddDataRow(row);
}

// A table that was never loaded counts as 0, which lets GetDataTableRowCanCyclic return early
// instead of dividing by zero.
int DataTableComponent::RowCount(const Type& rowType) const {
    const DataTableBase* table = FindTable(rowType);
    return table ? table->Count() : 0;
}

}  // namespace tarnikhost
