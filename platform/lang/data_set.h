#pragma once
// In-memory tables in the runtime's shape: a data set holds named tables, a table columns and rows,
// a row one boxed cell per column (null for an empty cell).
#include <rttr/variant.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

class DataTable;

class DataColumn {
public:
    explicit DataColumn(String columnName) : ColumnName(std::move(columnName)) {}
    String ColumnName;
};

class DataRow {
public:
    // IndexOutOfRangeException outside the table's columns.
    const rttr::variant& operator[](int32_t columnIndex) const;
    // ArgumentException for a name that is no column of the table.
    const rttr::variant& operator[](const String& columnName) const;
    void Set(int32_t columnIndex, rttr::variant value);
    bool IsNull(int32_t columnIndex) const;
    const std::vector<rttr::variant>& ItemArray() const noexcept { return items_; }

private:
    friend class DataTable;
    DataRow(const DataTable& table, std::size_t columns) : table_(&table), items_(columns) {}
    const DataTable* table_;
    std::vector<rttr::variant> items_;
};

class DataTable {
public:
    explicit DataTable(String tableName = String()) : TableName(std::move(tableName)) {}
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    String TableName;

    const std::vector<DataColumn>& Columns() const noexcept { return columns_; }
    const std::vector<DataRow>& Rows() const noexcept { return rows_; }
    // Columns must be added before rows. ArgumentException for a name already taken.
    DataColumn& AddColumn(const String& columnName);
    // A new row of empty cells at the end.
    DataRow& AddRow();
    int32_t ColumnIndex(const String& columnName) const;  // -1 when absent

private:
    std::vector<DataColumn> columns_;
    std::vector<DataRow> rows_;
};

class DataSet {
public:
    String DataSetName = "NewDataSet";
    std::vector<std::shared_ptr<DataTable>> Tables;

    // Null when no table has that name.
    std::shared_ptr<DataTable> Table(const String& tableName) const;
};

}  // namespace Engine
