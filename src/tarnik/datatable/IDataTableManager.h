// The module that holds the game's configuration. A table is known by its row type and a name, which the game leaves
// empty.
#pragma once

#include <string_view>

#include "tarnik/datatable/DataTable.h"

namespace tarnik {

class IDataTableManager {
public:
    virtual ~IDataTableManager() = default;

    // These three take the key's type for a row type without a check.
    virtual DataTableBase* FindTable(const TypeNamePair& key) const = 0;
    virtual DataTableBase& CreateTable(const TypeNamePair& key) = 0;
    virtual bool DestroyTable(const TypeNamePair& key) = 0;

    bool HasDataTable(const Type* rowType, std::string_view name = {}) const { return FindTable(KeyOf(rowType, name)); }
    DataTableBase& CreateDataTable(const Type* rowType, std::string_view name = {}) {
        return CreateTable(KeyOf(rowType, name));
    }
    bool DestroyDataTable(const Type* rowType, std::string_view name = {}) {
        return DestroyTable(KeyOf(rowType, name));
    }

    template <class T>
    bool HasDataTable(std::string_view name = {}) const {
        return FindTable({TypeOf<T>(), name});
    }

    template <class T>
    Ref<IDataTable<T>> GetDataTable() const {
        return Typed<T>(FindTable(TypeOf<T>()));
    }

    template <class T>
    Ref<IDataTable<T>> CreateDataTable(std::string_view name = {}) {
        return Typed<T>(&CreateTable({TypeOf<T>(), name}));
    }

    template <class T>
    bool DestroyDataTable(std::string_view name = {}) {
        return DestroyTable({TypeOf<T>(), name});
    }

private:
    static TypeNamePair KeyOf(const Type* rowType, std::string_view name);

    template <std::derived_from<IDataRow> T>
    static IDataTable<T>* Typed(DataTableBase* table) {
        if (!table) return nullptr;
        if (!table->m_TypedView) table->m_TypedView.reset(new IDataTable<T>(*table));
        return static_cast<IDataTable<T>*>(table->m_TypedView.get());
    }
};

}  // namespace tarnik
