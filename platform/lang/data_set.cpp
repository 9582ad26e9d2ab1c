/*
 * Looks up cells by position or column name and grows tables. A name is resolved by a linear scan
 * of the owning table's columns, and its position then indexes the row's cells. A row gets its
 * cell count once, when it is made, so columns must be complete before the first row.
 */
#include "platform/lang/data_set.h"

#include "platform/lang/exceptions.h"

namespace Engine {

const rttr::variant& DataRow::operator[](int32_t columnIndex) const {
    if (columnIndex < 0 || static_cast<std::size_t>(columnIndex) >= items_.size())
        throw IndexOutOfRangeException(String("Cannot find column ") + String(std::to_string(columnIndex)) + String("."));
    return items_[static_cast<std::size_t>(columnIndex)];
}

const rttr::variant& DataRow::operator[](const String& columnName) const {
    const int32_t i = table_->ColumnIndex(columnName);
    if (i < 0)
        throw ArgumentException(String("Column '") + columnName + String("' does not belong to table ") +
                                table_->TableName + String("."));
    return items_[static_cast<std::size_t>(i)];
}

// The const indexer is called for its bounds check alone, so a bad index throws before anything is
// written.
void DataRow::Set(int32_t columnIndex, rttr::variant value) {
    (void)operator[](columnIndex);
    items_[static_cast<std::size_t>(columnIndex)] = std::move(value);
}

bool DataRow::IsNull(int32_t columnIndex) const { return !operator[](columnIndex).is_valid(); }

DataColumn& DataTable::AddColumn(const String& columnName) {
    if (ColumnIndex(columnName) >= 0)
        throw ArgumentException(String("A column named '") + columnName + String("' already belongs to this DataTable."));
    if (!rows_.empty()) throw InvalidOperationException(String("Columns are added before rows."));
    columns_.emplace_back(columnName);
    return columns_.back();
}

DataRow& DataTable::AddRow() {
    // The row is built here because its constructor is private, open to DataTable as a friend but
    // not to emplace_back. Appending may move the rows, which ends the life of references from
    // earlier calls.
    rows_.push_back(DataRow(*this, columns_.size()));
    return rows_.back();
}

int32_t DataTable::ColumnIndex(const String& columnName) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].ColumnName == columnName) return static_cast<int32_t>(i);
    return -1;
}

std::shared_ptr<DataTable> DataSet::Table(const String& tableName) const {
    for (const auto& t : Tables)
        if (t->TableName == tableName) return t;
    return nullptr;
}

}  // namespace Engine
