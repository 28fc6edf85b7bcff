/*
 * Owns the data tables, each under a key of row type and name. KeyOf checks a row type that is
 * known only at run time and turns it into such a key. Two tables may share a row type as long as
 * their names differ.
 */
#include "tarnik/Modules.h"
#include "tarnik/datatable/IDataTableManager.h"
#include "tarnik/utility/Cast.h"

namespace tarnik {
namespace {

class DataTableManager final : public TarnikModule, public IDataTableManager {
public:
    void Update(float, float) override {}

    void Shutdown() override {
        for (const auto& [key, table] : m_DataTables) table->Shutdown();
        m_DataTables.Clear();
    }

    DataTableBase* FindTable(const TypeNamePair& key) const override {
        const auto* table = m_DataTables.Find(key);
        return table ? table->get() : nullptr;
    }

    DataTableBase& CreateTable(const TypeNamePair& key) override {
        // The table is given the key as well, since it checks its rows against the key's type and
        // names itself by it in errors.
        Require(m_DataTables.Add(key, std::make_unique<DataTableBase>(key)), "Already exist data table '{0}'.", key);
        return *FindTable(key);
    }

    bool DestroyTable(const TypeNamePair& key) override {
        if (DataTableBase* table = FindTable(key)) table->Shutdown();
        return m_DataTables.Remove(key);
    }

private:
    OrderedMap<TypeNamePair, std::unique_ptr<DataTableBase>, TypeNamePair::Hash> m_DataTables;
};

}  // namespace

TypeNamePair IDataTableManager::KeyOf(const Type* rowType, std::string_view name) {
    Require(rowType, "Data row type is invalid.");
    // Tables keep their rows as IDataRow, so a type that does not derive from it could never
    // supply one.
    Require(DerivesFrom<IDataRow>(*rowType), "Data row type '{0}' is invalid.", *rowType);
    return {*rowType, name};
}

void RegisterDataTableModule() {
    RegisterModule<IDataTableManager, DataTableManager>("DataTable");
}

}  // namespace tarnik
