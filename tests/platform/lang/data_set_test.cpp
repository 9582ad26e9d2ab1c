/*
 * Builds one table in a DataSet and checks its rules for column names, row cells and lookup by
 * name.
 */
#include "platform/lang/data_set.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

namespace {

using namespace Engine;

TEST(DataSet, TablesColumnsAndRows) {
    DataSet set;
    auto table = std::make_shared<DataTable>(String("Sheet1"));
    table->AddColumn(String("A"));
    table->AddColumn(String("B"));
    EXPECT_THROW(table->AddColumn(String("A")), ArgumentException);
    DataRow& row = table->AddRow();
    // Only column 1 is filled, so column 0 still reads as null below.
    row.Set(1, rttr::variant(2.5));
    EXPECT_THROW(table->AddColumn(String("C")), InvalidOperationException);  // rows already there
    EXPECT_TRUE(row.IsNull(0));
    EXPECT_EQ(row[String("B")].get_value<double>(), 2.5);
    // Two columns make 0 and 1 the valid indexes.
    EXPECT_THROW(row.Set(2, rttr::variant(1)), IndexOutOfRangeException);
    EXPECT_THROW((void)row[-1], IndexOutOfRangeException);
    set.Tables.push_back(table);
    EXPECT_EQ(set.Table(String("Sheet1")), table);
    EXPECT_EQ(set.Table(String("sheet1")), nullptr);  // names are exact
    EXPECT_EQ(table->ColumnIndex(String("B")), 1);
}

}  // namespace
