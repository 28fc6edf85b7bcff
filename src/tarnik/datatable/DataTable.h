// A table of configuration rows of one type. Rows have distinct ids and keep the order in which they were added.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "tarnik/utility/TarnikException.h"
#include "tarnik/utility/TypeNamePair.h"

namespace tarnik {

class IDataRow : public Object {
public:
    virtual int Id() const = 0;
};

template <class T>
class IDataTable;

// The table itself, which can be made and filled for a row type that is only known at run time.
class DataTableBase final : public Object {
public:
    explicit DataTableBase(TypeNamePair key);
    ~DataTableBase() override;

    const std::string& Name() const { return m_Key.Name; }
    int Count() const { return static_cast<int>(m_DataSet.size()); }
    IDataRow& RowAt(int index) const;
    IDataRow* FindRow(int id) const;
    bool HasDataRow(int id) const { return FindRow(id) != nullptr; }

    // Throws for an id that is taken and for a row of another type.
    bool AddDataRow(std::shared_ptr<IDataRow> row);
    bool RemoveDataRow(int id);
    void RemoveAllDataRows();
    void Shutdown() { RemoveAllDataRows(); }

private:
    friend class IDataTableManager;

    TypeNamePair m_Key;
    OrderedMap<int, std::shared_ptr<IDataRow>> m_DataSet;
    // The IDataTable over this table, made when it is first asked for.
    std::unique_ptr<Object> m_TypedView;
};

// A table as its readers see it. A lookup that finds nothing gives an empty Ref.
template <class T>
class IDataTable final : public Object {
public:
    using Condition = std::function<bool(const T& row)>;

    explicit IDataTable(DataTableBase& table) : m_Table(table) {}

    const std::string& Name() const { return m_Table.Name(); }
    int Count() const { return m_Table.Count(); }
    bool HasDataRow(int id) const { return m_Table.HasDataRow(id); }
    Ref<T> GetDataRow(int id) const { return static_cast<T*>(m_Table.FindRow(id)); }
    Ref<T> operator[](int id) const { return GetDataRow(id); }

    Ref<T> GetDataRow(const Condition& condition) const {
        Require(condition, "Condition is invalid.");
        for (int i = 0; i < Count(); ++i) {
            if (condition(RowAt(i))) return &RowAt(i);
        }
        return nullptr;
    }

    std::vector<Ref<T>> GetDataRows(const Condition& condition) const {
        Require(condition, "Condition is invalid.");
        std::vector<Ref<T>> rows;
        for (int i = 0; i < Count(); ++i) {
            if (condition(RowAt(i))) rows.push_back(&RowAt(i));
        }
        return rows;
    }

    std::vector<Ref<T>> GetAllDataRows() const {
        return GetDataRows([](const T&) { return true; });
    }

    bool AddDataRow(T row) { return m_Table.AddDataRow(std::make_shared<T>(std::move(row))); }
    bool RemoveDataRow(int id) { return m_Table.RemoveDataRow(id); }
    void RemoveAllDataRows() { m_Table.RemoveAllDataRows(); }

private:
    T& RowAt(int index) const { return static_cast<T&>(m_Table.RowAt(index)); }

    DataTableBase& m_Table;
};

}  // namespace tarnik
