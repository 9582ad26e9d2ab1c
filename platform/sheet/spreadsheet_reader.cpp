/*
 * Turns a workbook into one DataTable per worksheet, from a binary file through FreeXL or from
 * Open XML bytes through libzip and pugixml. Both readers put the filled cells of a sheet into a
 * Grid by zero-based row and column, and the Grid becomes a table once its extent is known. The
 * Open XML path loads the sheet list first, then the relationships and shared strings, because the
 * sheets refer to both. Errors leave as exceptions through Fail, so the FreeXL and zip handles sit
 * in small owners that close them during unwinding.
 */
#include "platform/sheet/spreadsheet_reader.h"

#include <freexl.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw SpreadsheetException(String(what)); }

// A sheet being read: cells by row and column, then laid out as a table.
struct Grid {
    std::map<int32_t, std::map<int32_t, rttr::variant>> cells;
    // A second value for the same position replaces the first. Only cells put here count towards
    // the table's size, so styled but empty cells at the edge do not enlarge it.
    void Put(int32_t row, int32_t column, rttr::variant v) { cells[row][column] = std::move(v); }
    // The size comes from the highest row and column used, not from the number of cells. A single
    // cell at row 2, column 1 gives three rows and the columns Column0 and Column1.
    std::shared_ptr<DataTable> ToTable(const String& name) const {
        auto table = std::make_shared<DataTable>(name);
        int32_t columns = 0, rows = 0;
        for (const auto& [r, line] : cells) {
            rows = std::max(rows, r + 1);
            if (!line.empty()) columns = std::max(columns, line.rbegin()->first + 1);
        }
        for (int32_t c = 0; c < columns; ++c) table->AddColumn(String("Column") + String(std::to_string(c)));
        for (int32_t r = 0; r < rows; ++r) {
            DataRow& row = table->AddRow();
            auto line = cells.find(r);
            // The row has already been added, so a gap in the sheet stays as an empty row and
            // later rows keep their index.
            if (line == cells.end()) continue;
            for (const auto& [c, v] : line->second) row.Set(c, v);
        }
        return table;
    }
};

// ---- binary workbooks ----

struct FreeXl {
    const void* handle = nullptr;
    ~FreeXl() {
        if (handle) freexl_close(handle);
    }
};

// The step name and FreeXL's code go into the message, since the same exception type serves each
// step.
void Check(int rc, const char* what) {
    if (rc != FREEXL_OK) Fail(std::string("The binary workbook cannot be read (") + what + ", code " + std::to_string(rc) + ").");
}

// ---- Open XML workbooks ----

struct Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        // zip_discard closes the archive without writing anything back, which suits a source
        // opened read-only.
        if (zip) zip_discard(zip);
    }
    // The entry's bytes; empty optional when there is no such entry.
    bool Read(const std::string& name, std::string& out) const {
        zip_stat_t st;
        // A missing entry is a normal answer here, not an error: the caller decides whether the
        // part is required. An entry that exists but cannot be read throws instead.
        if (zip_stat(zip, name.c_str(), 0, &st) != 0) return false;
        zip_file_t* f = zip_fopen(zip, name.c_str(), 0);
        if (!f) Fail("The workbook entry '" + name + "' cannot be opened.");
        // Entries larger than 256 MiB are refused, like the engine's other decompressors.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > (256ull << 20)) {
            // The entry handle has no owner object, so it must be closed by hand before each
            // throw.
            zip_fclose(f);
            Fail("The workbook entry '" + name + "' is too large.");
        }
        out.clear();
        char buffer[65536];
        zip_int64_t n;
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
            // The size in the directory may be absent or wrong, so the bytes actually unpacked are
            // counted as well. The text can pass the limit by at most one buffer before this stops
            // it.
            if (out.size() > (256ull << 20)) {
                zip_fclose(f);
                Fail("The workbook entry '" + name + "' is too large.");
            }
        }
        zip_fclose(f);
        // zip_fread gives 0 at the end of the entry and a negative number on failure, so both end
        // the loop and only the sign tells them apart.
        if (n < 0) Fail("The workbook entry '" + name + "' is damaged.");
        return true;
    }
};

// load_buffer parses its own copy of the text, so the caller may refill the string while the
// document is still in use.
pugi::xml_document ParseXml(const std::string& text, const std::string& name) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) Fail("The workbook part '" + name + "' is not well-formed XML.");
    return doc;
}

// Local names: prefixes differ between writers.
const char* Local(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}
template <typename F>
void Children(const pugi::xml_node& node, const char* name, F&& each) {
    for (pugi::xml_node child : node.children())
        if (std::strcmp(Local(child.name()), name) == 0) each(child);
}
// Gives the first match, or a null node when there is none. pugixml lets a null node be searched
// and read as empty, so calls can be chained without checks in between.
pugi::xml_node Child(const pugi::xml_node& node, const char* name) {
    pugi::xml_node found;
    Children(node, name, [&](const pugi::xml_node& c) {
        if (!found) found = c;
    });
    return found;
}
// Matching by local name lets "id" find r:id on a sheet element, while sheetId stays a different
// name. No match gives a null attribute, which tests false and has an empty value.
pugi::xml_attribute Attr(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(Local(a.name()), name) == 0) return a;
    return {};
}

// The text of a string item: its <t>, or the <t> of each run.
std::string ItemText(const pugi::xml_node& si) {
    // A direct <t> wins; otherwise the runs are joined in order, so "Net" and "Total" give
    // "NetTotal". Phonetic runs are named rPh and so do not match "r".
    if (pugi::xml_node t = Child(si, "t")) return t.text().get();
    std::string text;
    Children(si, "r", [&](const pugi::xml_node& r) { text += Child(r, "t").text().get(); });
    return text;
}

// "BC12" → column 54, row 11 (zero-based).
bool CellPosition(const char* ref, int32_t& row, int32_t& column) {
    // Letters are digits in base 26 that run from 1 to 26, without a zero. XFD is (24 * 26 + 6) *
    // 26 + 4 = 16384, the last column allowed, and is stored as 16383.
    int64_t c = 0, r = 0;
    const char* p = ref;
    for (; *p >= 'A' && *p <= 'Z'; ++p) {
        c = c * 26 + (*p - 'A' + 1);
        // Checked after each letter, so a long run of letters is refused before the number can
        // overflow; the row digits below work the same way.
        if (c > 16384) return false;
    }
    if (p == ref) return false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        r = r * 10 + (*p - '0');
        if (r > 1048576) return false;
    }
    // Rows count from 1, so "A0" is refused, as are "A" and "A1x". The outputs are written only
    // after all checks have passed.
    if (*p != '\0' || r == 0) return false;
    row = static_cast<int32_t>(r - 1);
    column = static_cast<int32_t>(c - 1);
    return true;
}

// Zip entry names have no leading slash. Both "/xl/worksheets/sheet1.xml" and
// "worksheets/sheet1.xml" become "xl/worksheets/sheet1.xml".
std::string ResolveTarget(const std::string& target) {
    if (!target.empty() && target[0] == '/') return target.substr(1);
    return "xl/" + target;
}

}  // namespace

DataSet SpreadsheetReader::ReadBinaryWorkbook(const String& path) {
    FreeXl xl;
    Check(freexl_open(path.ToUtf8().c_str(), &xl.handle), "open");
    unsigned int sheets = 0;
    Check(freexl_get_info(xl.handle, FREEXL_BIFF_SHEET_COUNT, &sheets), "sheet count");
    DataSet set;
    for (unsigned short s = 0; s < sheets; ++s) {
        const char* name = nullptr;
        Check(freexl_get_worksheet_name(xl.handle, s, &name), "sheet name");
        // The dimensions and cell calls below work on the active worksheet, so it must be selected
        // before them.
        Check(freexl_select_active_worksheet(xl.handle, s), "sheet");
        unsigned int rows = 0;
        unsigned short columns = 0;
        Check(freexl_worksheet_dimensions(xl.handle, &rows, &columns), "dimensions");
        Grid grid;
        for (unsigned int r = 0; r < rows; ++r)
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                Check(freexl_get_cell_value(xl.handle, r, c, &cell), "cell");
                const auto row = static_cast<int32_t>(r), col = static_cast<int32_t>(c);
                switch (cell.type) {
                    // Integers are widened to double so that a numeric column has one type
                    // whichever way the file stores the number.
                    case FREEXL_CELL_INT: grid.Put(row, col, static_cast<double>(cell.value.int_value)); break;
                    case FREEXL_CELL_DOUBLE: grid.Put(row, col, cell.value.double_value); break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    // FreeXL hands dates and times over as formatted text, so they share the text
                    // branch.
                    case FREEXL_CELL_TIME: grid.Put(row, col, String(cell.value.text_value)); break;
                    default: break;  // empty
                }
            }
        set.Tables.push_back(grid.ToTable(String(name ? name : "")));
    }
    return set;
}

DataSet SpreadsheetReader::ReadOpenXmlWorkbook(std::span<const uint8_t> bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the memory with the caller: libzip reads straight from bytes, which must stay
    // valid until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) Fail("The workbook cannot be read.");
    Archive archive;
    archive.zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive.zip) {
        // A successful open takes over the source; after a failed one it still belongs to this
        // function and must be freed here.
        zip_source_free(source);
        zip_error_fini(&error);
        Fail("The file is no Open XML workbook (not a zip archive).");
    }
    zip_error_fini(&error);

    // One buffer is refilled for each part. The documents parsed from it keep their own copy, so
    // the workbook can still be walked while sheets are loaded.
    std::string text;
    if (!archive.Read("xl/workbook.xml", text)) Fail("The file is no Open XML workbook (no xl/workbook.xml).");
    const pugi::xml_document workbook = ParseXml(text, "xl/workbook.xml");

    std::map<std::string, std::string> targets;  // relationship id → part
    if (archive.Read("xl/_rels/workbook.xml.rels", text)) {
        const pugi::xml_document rels = ParseXml(text, "xl/_rels/workbook.xml.rels");
        Children(rels.document_element(), "Relationship", [&](const pugi::xml_node& r) {
            targets[Attr(r, "Id").value()] = ResolveTarget(Attr(r, "Target").value());
        });
    }
    std::vector<std::string> shared;
    // The part is optional. Without it the list stays empty, and a cell that refers to a shared
    // string fails the range check below.
    if (archive.Read("xl/sharedStrings.xml", text)) {
        const pugi::xml_document sst = ParseXml(text, "xl/sharedStrings.xml");
        Children(sst.document_element(), "si", [&](const pugi::xml_node& si) { shared.push_back(ItemText(si)); });
    }

    DataSet set;
    int index = 0;
    Children(Child(workbook.document_element(), "sheets"), "sheet", [&](const pugi::xml_node& sheet) {
        ++index;
        const std::string name = Attr(sheet, "name").value();
        auto target = targets.find(Attr(sheet, "id").value());
        // Without a matching relationship the part is guessed from the sheet's place in the list,
        // counted from 1: the second sheet gives xl/worksheets/sheet2.xml.
        const std::string part = target != targets.end() ? target->second
                                                        : "xl/worksheets/sheet" + std::to_string(index) + ".xml";
        if (!archive.Read(part, text)) Fail("The workbook has no part '" + part + "' for sheet '" + name + "'.");
        const pugi::xml_document doc = ParseXml(text, part);
        Grid grid;
        int32_t nextRow = 0;
        Children(Child(doc.document_element(), "sheetData"), "row", [&](const pugi::xml_node& row) {
            int32_t r = nextRow;
            // The row number is optional and starts at 1; without it the row follows the previous
            // one. A value that is no number reads as 0, becomes -1 and is refused below.
            if (pugi::xml_attribute a = Attr(row, "r")) r = a.as_int() - 1;
            if (r < 0 || r > 1048575) Fail("Sheet '" + name + "' has a damaged row number.");
            int32_t nextColumn = 0;
            Children(row, "c", [&](const pugi::xml_node& cell) {
                int32_t cr = r, c = nextColumn;
                if (pugi::xml_attribute ref = Attr(cell, "r"))
                    if (!CellPosition(ref.value(), cr, c)) Fail("Sheet '" + name + "' has a damaged cell reference.");
                // Set before the cell is looked at, so an empty cell still moves the position on.
                // After C5, a cell without a reference lands in column 3.
                nextColumn = c + 1;
                const std::string type = Attr(cell, "t").value();
                const pugi::xml_node v = Child(cell, "v");
                // Tested before the check for <v>, because an inline string keeps its text in <is>
                // and would otherwise pass for empty.
                if (type == "inlineStr") {
                    grid.Put(cr, c, String(ItemText(Child(cell, "is"))));
                } else if (!v) {
                    // Leaves only the lambda for this cell; the loop goes on with the next one.
                    return;  // empty (a style only)
                } else if (type == "s") {
                    const long i = std::strtol(v.text().get(), nullptr, 10);
                    if (i < 0 || static_cast<std::size_t>(i) >= shared.size())
                        Fail("Sheet '" + name + "' names a shared string that does not exist.");
                    grid.Put(cr, c, String(shared[static_cast<std::size_t>(i)]));
                } else if (type == "b") {
                    grid.Put(cr, c, std::string(v.text().get()) == "1");
                } else if (type == "str" || type == "e") {
                    grid.Put(cr, c, String(v.text().get()));
                } else {
                    char* end = nullptr;
                    const char* s = v.text().get();
                    const double d = std::strtod(s, &end);
                    // The whole text must be a number: "12x" and an empty value are both refused.
                    if (end == s || *end != '\0') Fail("Sheet '" + name + "' has a damaged number.");
                    grid.Put(cr, c, d);
                }
            });
            nextRow = r + 1;
        });
        set.Tables.push_back(grid.ToTable(String(name)));
    });
    return set;
}

}  // namespace Engine
