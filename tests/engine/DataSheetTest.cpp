/*
 * Checks how tab-separated text becomes a sheet with named columns and typed cells, and how its
 * problems are worded. A fault in the structure makes Parse return nothing, while a bad cell shows
 * up only when a typed getter reads it, so such a sheet still loads. Both report through an error
 * string passed by pointer. The last test reads a sheet from disk through the world's resources.
 */
#include "engine/DataSheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "WorldFixture.h"
#include "engine/PosixFileOps.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Line 1 a comment, line 2 the header, rows on lines 3 and 5 (line 4 is blank).
constexpr const char* kDishes =
    "\xEF\xBB\xBF# dishes of the diner\r\n"
    "id\tname\tprice\trate\tisNew\r\n"
    "0\tオムライス\t120\t1.5\tTrue\r\n"
    "\r\n"
    "1\tカレー\t12x\tabc\tmaybe\r\n";

// The file name is only a label for messages here; nothing is read from disk. If parsing fails,
// the caller goes on with an empty sheet instead of dereferencing an empty result.
DataSheet Parse(const char* text) {
  std::string error;
  auto sheet = DataSheet::Parse(text, "foodParam.tsv", &error);
  EXPECT_EQ(error, "");
  return sheet ? *sheet : DataSheet();
}

TEST(DataSheetTest, ReadsNamedColumnsAndTypedCells) {
  DataSheet sheet = Parse(kDishes);
  // This holds only if the byte order mark is skipped, as the first line would not start with "#"
  // otherwise, and if the "\r" is cut from "isNew".
  EXPECT_THAT(sheet.columns(), ElementsAre("id", "name", "price", "rate", "isNew"));
  ASSERT_EQ(sheet.rowCount(), 2u);
  std::string error;
  EXPECT_EQ(sheet.Int(0, "price", &error), 120);
  EXPECT_EQ(sheet.Float(0, "rate", &error), 1.5f);
  EXPECT_EQ(sheet.Text(0, "name", &error), "オムライス");
  EXPECT_TRUE(sheet.Bool(0, "isNew", &error));
  EXPECT_EQ(error, "");
  // Lines are counted from 1 in the whole text, comments and blank lines included, so messages
  // match what an editor shows.
  EXPECT_EQ(sheet.LineOfRow(0), 3);
  EXPECT_EQ(sheet.LineOfRow(1), 5);
}

TEST(DataSheetTest, BadCellIsReportedWithFileLineAndColumn) {
  DataSheet sheet = Parse(kDishes);
  struct Case {
    const char* column;
    std::function<void(std::string*)> read;
    const char* error;
  };
  // "12x" must be refused as a whole, not read as 12. A missing column concerns the whole sheet,
  // so its message has no line number.
  const Case cases[] = {
      {"price", [&](std::string* e) { sheet.Int(1, "price", e); },
       "foodParam.tsv:5: column 'price': not an integer: '12x'"},
      {"rate", [&](std::string* e) { sheet.Float(1, "rate", e); },
       "foodParam.tsv:5: column 'rate': not a number: 'abc'"},
      {"isNew", [&](std::string* e) { sheet.Bool(1, "isNew", e); },
       "foodParam.tsv:5: column 'isNew': not true/false: 'maybe'"},
      {"cost", [&](std::string* e) { sheet.Int(0, "cost", e); }, "foodParam.tsv: no column 'cost'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    std::string error;
    c.read(&error);
    EXPECT_EQ(error, c.error);
  }
  // A loader reads a whole row and checks once: the first problem is the one kept.
  std::string error;
  sheet.Int(1, "price", &error);
  sheet.Float(1, "rate", &error);
  EXPECT_THAT(error, HasSubstr("'price'"));
}

TEST(DataSheetTest, BrokenSheetIsReportedWithFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"id\tname\tprice\n0\tオムライス\t120\n1\tカレー\n",
       "eventOpen.tsv:3: expected 3 cells, found 2"},
      {"# a\nid\tname\n0\ta\tb\n", "eventOpen.tsv:3: expected 2 cells, found 3"},
      {"# only a comment\n\n", "eventOpen.tsv: no header line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::string error;
    EXPECT_FALSE(DataSheet::Parse(c.text, "eventOpen.tsv", &error));
    EXPECT_EQ(error, c.error);
  }
}

using DataSheetLoadTest = WorldFixture;

TEST_F(DataSheetLoadTest, SheetsAreLoadedByResourceNameAndProblemsNameTheirFile) {
  std::filesystem::create_directories(runtimeDir_ / "data");
  const std::filesystem::path file = runtimeDir_ / "data" / "foodParam.tsv";
  ASSERT_FALSE(PosixFileOps().Write(file, kDishes));

  std::string error;
  // The resource name "Data/foodParam" leads to data/foodParam.tsv in the runtime folder, and cell
  // errors then carry the full path of that file.
  auto sheet = world_.resources().LoadSheet("Data/foodParam", &error);
  ASSERT_TRUE(sheet);
  sheet->Int(1, "price", &error);
  EXPECT_EQ(error, file.string() + ":5: column 'price': not an integer: '12x'");

  // The string still holds the price message, so it is emptied to let the next check see only what
  // the failed load writes.
  error.clear();
  EXPECT_FALSE(world_.resources().LoadSheet("Data/eventTitle", &error));
  EXPECT_THAT(error, HasSubstr("Data/eventTitle"));
}

}  // namespace
}  // namespace engine
