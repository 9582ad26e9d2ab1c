#pragma once
// Opens a spreadsheet file with the platform's spreadsheet reader (platform/sheet).
#include "platform/lang/data_set.h"
#include "platform/lang/string.h"

namespace Veko::Data::Excel {

class ExcelReader {
public:
    ExcelReader() = delete;

    // The whole workbook: a table per worksheet, named as the sheet. The file is opened for
    // reading only, others may read and write it meanwhile. By the lower-cased extension: ending in
    // ".xls" the binary reader, ".xlsx" or ".xlsm" the Open XML reader, anything else (or none) the
    // binary reader. A missing or unreadable file raises the platform's file error; a file the
    // chosen reader cannot read raises SpreadsheetException.
    static Engine::DataSet ReadAsDataSet(const Engine::String& filePath);
};

}  // namespace Veko::Data::Excel
