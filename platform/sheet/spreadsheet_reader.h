#pragma once
// Reads a whole workbook into a DataSet: one table per worksheet, named as the sheet, with
// columns "Column0", "Column1" ... up to the last used column, and one row per sheet row up to the
// last used row (rows and cells in gaps kept, empty cells null). Numbers are doubles, text is
// String, booleans are bool; dates in binary workbooks come as their text ("2024-02-29").
//
// Binary workbooks (.xls, BIFF) are read with FreeXL, Open XML workbooks (.xlsx, .xlsm) with libzip
// and pugixml (shared strings, inline strings, numbers, booleans, formula results as cached).
// A file the reader cannot read raises SpreadsheetException.
#include <cstdint>
#include <span>

#include "platform/lang/data_set.h"
#include "platform/lang/exceptions.h"

namespace Engine {

ENGINE_DECLARE_EXCEPTION(SpreadsheetException, IOException, "The workbook cannot be read.");

class SpreadsheetReader {
public:
    // The binary reader works on the file by path (FreeXL opens it itself).
    static DataSet ReadBinaryWorkbook(const String& path);
    static DataSet ReadOpenXmlWorkbook(std::span<const uint8_t> bytes);
};

}  // namespace Engine
