/*
 * Stores the rows of one table behind their common base and checks each row as it enters. Reading
 * by id or by index relies on those checks and makes none of its own.
 */
#include "tarnik/datatable/DataTable.h"

#include "tarnik/utility/Cast.h"

namespace tarnik {

DataTableBase::DataTableBase(TypeNamePair key) : m_Key(std::move(key)) {}

DataTableBase::~DataTableBase() = default;

IDataRow& DataTableBase::RowAt(int index) const {
    return *m_DataSet.At(index).second;
}

IDataRow* DataTableBase::FindRow(int id) const {
    const auto* row = m_DataSet.Find(id);
    return row ? row->get() : nullptr;
}

bool DataTableBase::AddDataRow(std::shared_ptr<IDataRow> row) {
    try {
        if (!row) throw base::Error("There is no row.");
        // IDataTable casts rows to its own type without a check, so a row of the wrong type has to
        // be stopped here.
        if (!row->GetType().Is(*m_Key.Type)) ThrowInvalidCast(row->GetType(), *m_Key.Type);
        const int id = row->Id();
        Require(m_DataSet.Add(id, std::move(row)), "Already exist '{0}' in data table '{1}'.", id, m_Key);
        return true;
    } catch (const TarnikException&) {
        // A taken id already has its own message and passes unchanged; other standard exceptions
        // are wrapped with the table's key.
        throw;
    } catch (const std::exception& fault) {
        throw TarnikException(
            Format("Can not parse data row bytes for data table '{0}' with exception '{1}'.", m_Key, fault.what()),
            std::current_exception());
    }
}

bool DataTableBase::RemoveDataRow(int id) {
    return m_DataSet.Remove(id);
}

void DataTableBase::RemoveAllDataRows() {
    m_DataSet.Clear();
}

}  // namespace tarnik
