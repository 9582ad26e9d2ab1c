/*
 * Reads small fixture workbooks through ExcelReader and compares the tables, rows and typed cells
 * with their known content. The file name's extension selects between the Open XML and the binary
 * reader, so some tests copy a fixture under another name to steer that choice. Such copies and
 * the damaged files are written with relative names into the working directory, and the fixture
 * class removes those listed in copies_ after each test.
 */
#include "framework/data/values/excel_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/project_settings.h"
#include "platform/lang/exceptions.h"
#include "platform/sheet/spreadsheet_reader.h"

namespace Veko::Data::Excel {
namespace {

using Engine::String;
namespace fs = std::filesystem;

// The fixtures sit in the source tree beside this file (see workbooks/README.md).
fs::path Fixtures() {
    // Starts from the parent of the asset root, so the fixtures are found whatever the working
    // directory is.
    return fs::path(Engine::ProjectSettings::AssetRoot().ToUtf8()).parent_path() / "tests" / "data" / "values" /
           "workbooks";
}
String Fixture(const char* name) { return String((Fixtures() / name).string()); }

// Tracks the scratch files of a test. A test that writes a file itself must add the name to
// copies_, or the file stays behind.
class ExcelReaderTest : public testing::Test {
protected:
    // A copy of a fixture under another name, in the scratch folder.
    String CopyAs(const char* fixture, const char* name) {
        // Overwriting matters when an interrupted run left a copy behind; without it copy_file
        // would fail on the existing file.
        fs::copy_file(Fixtures() / fixture, name, fs::copy_options::overwrite_existing);
        copies_.push_back(name);
        return String(name);
    }
    // Runs after a failed assertion too. Removing a name that does not exist is no error for
    // fs::remove.
    void TearDown() override {
        for (const auto& c : copies_) fs::remove(c);
    }
    std::vector<std::string> copies_;
};

TEST_F(ExcelReaderTest, ReadsAnOpenXmlWorkbookSheetBySheet) {
    const Engine::DataSet set = ExcelReader::ReadAsDataSet(Fixture("two_sheets.xlsx"));
    ASSERT_EQ(set.Tables.size(), 2u);
    const auto levels = set.Table(String("Levels"));
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->Columns().size(), 3u);
    // The third column carries a name made from its zero-based index, 2. The header texts stay in
    // row 0 as ordinary data.
    EXPECT_EQ(levels->Columns()[2].ColumnName, String("Column2"));
    ASSERT_EQ(levels->Rows().size(), 4u);  // the empty third row is kept
    const auto& rows = levels->Rows();
    EXPECT_EQ(rows[0][0].get_value<String>(), String("Name"));
    EXPECT_EQ(rows[0][2].get_value<String>(), String("Open"));    // inline string
    EXPECT_EQ(rows[1][0].get_value<String>(), String("Muddy"));   // rich-text shared string
    // Numeric cells arrive as double, whole numbers included, so they are asked for as double
    // throughout.
    EXPECT_EQ(rows[1][1].get_value<double>(), 12.5);
    EXPECT_EQ(rows[1][2].get_value<bool>(), true);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(rows[2].IsNull(c));
    EXPECT_EQ(rows[3][0].get_value<String>(), String("Field"));
    EXPECT_TRUE(rows[3].IsNull(1));  // the gap keeps its column
    // The same row can be indexed by column name as well as by position.
    EXPECT_EQ(rows[3][String("Column2")].get_value<bool>(), false);
    const auto shop = set.Tables[1];
    EXPECT_EQ(shop->TableName, String("Shop"));
    ASSERT_EQ(shop->Rows().size(), 1u);
    EXPECT_TRUE(shop->Rows()[0].IsNull(0));
    EXPECT_EQ(shop->Rows()[0][1].get_value<double>(), -3);
    // An unknown name and a position past the last column, 3 of 0 to 2, fail with different
    // exception types.
    EXPECT_THROW((void)rows[0][String("Nope")], Engine::ArgumentException);
    EXPECT_THROW((void)rows[0][3], Engine::IndexOutOfRangeException);
}

TEST_F(ExcelReaderTest, ReadsABinaryWorkbook) {
    const Engine::DataSet set = ExcelReader::ReadAsDataSet(Fixture("tiny.xls"));
    ASSERT_EQ(set.Tables.size(), 1u);
    const auto& t = *set.Tables[0];
    EXPECT_EQ(t.TableName, String("Prices"));
    ASSERT_EQ(t.Rows().size(), 3u);
    EXPECT_EQ(t.Rows()[0][1].get_value<String>(), String("Cost"));
    EXPECT_EQ(t.Rows()[1][1].get_value<double>(), 250);
    EXPECT_TRUE(t.Rows()[2].IsNull(0));
    EXPECT_EQ(t.Rows()[2][1].get_value<double>(), 0.5);
}

TEST_F(ExcelReaderTest, TheLowerCasedExtensionChoosesTheReader) {
    // Upper case: still Open XML. Any other extension, or none: the binary reader.
    EXPECT_EQ(ExcelReader::ReadAsDataSet(CopyAs("two_sheets.xlsx", "COPY.XLSX")).Tables.size(), 2u);
    EXPECT_EQ(ExcelReader::ReadAsDataSet(CopyAs("two_sheets.xlsx", "copy.xlsm")).Tables.size(), 2u);
    EXPECT_EQ(ExcelReader::ReadAsDataSet(CopyAs("tiny.xls", "copy.csv")).Tables.size(), 1u);
    EXPECT_EQ(ExcelReader::ReadAsDataSet(CopyAs("tiny.xls", "noext")).Tables.size(), 1u);
    // Open XML content under .csv goes to the binary reader and is refused, which shows that the
    // content plays no part in the choice.
    EXPECT_THROW(ExcelReader::ReadAsDataSet(CopyAs("two_sheets.xlsx", "wrong.csv")), Engine::SpreadsheetException);
}

TEST_F(ExcelReaderTest, MissingAndDamagedFilesFail) {
    EXPECT_THROW(ExcelReader::ReadAsDataSet(String("missing.xlsx")), Engine::FileNotFoundException);
    {
        // Each temporary stream is closed at the end of its statement, so the text is on disk
        // before the reader opens the file.
        std::ofstream("damaged.xlsx") << "PK not really a zip";
        std::ofstream("damaged.xls") << "not a workbook";
    }
    // Registered before the expectations, so TearDown removes both files even if one of the reads
    // lets another exception out.
    copies_ = {"damaged.xlsx", "damaged.xls"};
    EXPECT_THROW(ExcelReader::ReadAsDataSet(String("damaged.xlsx")), Engine::SpreadsheetException);
    EXPECT_THROW(ExcelReader::ReadAsDataSet(String("damaged.xls")), Engine::SpreadsheetException);
    // A zip without a workbook in it.
    const std::string truncated = [] {
        // Binary mode keeps the bytes as they are on platforms that translate line ends in text
        // mode.
        std::ifstream in((Fixtures() / "two_sheets.xlsx").string(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // The first half still begins like a zip but has lost the end record, by which a zip
        // reader finds the directory of entries.
        return bytes.substr(0, bytes.size() / 2);
    }();
    { std::ofstream("half.xlsx", std::ios::binary) << truncated; }
    copies_.push_back("half.xlsx");
    EXPECT_THROW(ExcelReader::ReadAsDataSet(String("half.xlsx")), Engine::SpreadsheetException);
}

}  // namespace
}  // namespace Veko::Data::Excel
