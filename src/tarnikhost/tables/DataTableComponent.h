// The scene's front of the tables: fills them from content and looks rows up. What is not there is an empty Ref.
#pragma once

#include "tarnik/datatable/IDataTableManager.h"
#include "tarnikhost/host/TarnikComponent.h"
#include "tarnikhost/tables/ConfigurationTable.h"

namespace tarnikhost {

class DataTableComponent : public TarnikComponent, public IDataTableManager {
public:
    DataTableBase* FindTable(const TypeNamePair& key) const override { return m_DataTableManager->FindTable(key); }
    DataTableBase& CreateTable(const TypeNamePair& key) override { return m_DataTableManager->CreateTable(key); }
    bool DestroyTable(const TypeNamePair& key) override { return m_DataTableManager->DestroyTable(key); }

    void LoadDataTable(const ConfigurationAsset* asset);
    // Under the name of the asset's type, where the lookups below do not see it.
    void LoadNamedDataTable(const ConfigurationAsset* asset);

    template <class T>
    Ref<T> GetDataTableRow(int id) const {
        const Ref<IDataTable<T>> table = GetDataTable<T>();
        return table ? table->GetDataRow(id) : nullptr;
    }

    // For ids from 1: one past the last row is the first again.
    template <class T>
    Ref<T> GetDataTableRowCanCyclic(int id) const {
        const int count = RowCount(TypeOf<T>());
        return count == 0 ? nullptr : GetDataTableRow<T>(id > count ? (id - 1) % count + 1 : id);
    }

    // An id past the last row gives the last but one.
    template <class T>
    Ref<T> GetDataTableWithLastDefault(int id) const {
        const int count = RowCount(TypeOf<T>());
        return GetDataTableRow<T>(id > count ? count - 1 : id);
    }

    // The first row that satisfies the condition.
    template <class T>
    Ref<T> FindRow(const typename IDataTable<T>::Condition& condition) const {
        const Ref<IDataTable<T>> table = GetDataTable<T>();
        return table ? table->GetDataRow(condition) : nullptr;
    }

private:
    void OnWake() override { m_DataTableManager = WakeWith<IDataTableManager>("DataTable"); }
    void Fill(const ConfigurationAsset& asset, std::string_view tableName);
    int RowCount(const Type& rowType) const;

    Ref<IDataTableManager> m_DataTableManager;
};

}  // namespace tarnikhost
