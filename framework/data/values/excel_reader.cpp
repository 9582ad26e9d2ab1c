/*
 * Loads a workbook through one of two platform readers chosen by file extension; the binary reader
 * gets the path, the Open XML reader a byte buffer filled here.
 */
#include "framework/data/values/excel_reader.h"

#include <vector>

#include "platform/lang/io/file_stream.h"
#include "platform/lang/io/path.h"
#include "platform/sheet/spreadsheet_reader.h"

namespace Veko::Data::Excel {

using Engine::String;

Engine::DataSet ExcelReader::ReadAsDataSet(const String& filePath) {
    Engine::FileStream file(filePath, Engine::FileMode::Open, Engine::FileAccess::Read, Engine::FileShare::ReadWrite);
    const String extension = Engine::Path::GetExtension(filePath).ToLowerInvariant();
    const bool openXml = !extension.EndsWith(String(".xls"), Engine::StringComparison::Ordinal) &&
                         (extension.EndsWith(String(".xlsx"), Engine::StringComparison::Ordinal) ||
                          extension.EndsWith(String(".xlsm"), Engine::StringComparison::Ordinal));
    // The stream stays open while the binary reader works from the path, so a file that cannot be
    // opened fails before any parsing.
    if (!openXml) {
        Engine::DataSet set = Engine::SpreadsheetReader::ReadBinaryWorkbook(filePath);
        file.Close();
        return set;
    }
    std::vector<uint8_t> bytes(static_cast<std::size_t>(file.Length()));
    std::size_t got = 0;
    // Read may deliver fewer bytes than asked, so the loop runs until the buffer is full. Zero
    // means the file ended early, for instance because another process shortened it, and the
    // buffer is then cut to what was read.
    while (got < bytes.size()) {
        const int32_t n = file.Read(std::span<uint8_t>(bytes.data() + got, bytes.size() - got));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    file.Close();
    return Engine::SpreadsheetReader::ReadOpenXmlWorkbook(bytes);
}

}  // namespace Veko::Data::Excel
