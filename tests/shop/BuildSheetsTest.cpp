/*
 * Checks the two build sheets, pieces and purchase list, both as shipped and with single rows
 * spoiled. The shipped sheets are loaded through Resources and compared with each other. For the
 * spoiled ones the file is read as text, one line is swapped, and the result goes through the same
 * parser and readers, whose error text is compared. The expected messages depend on the line
 * layout of the shipped files, so moving rows or comment lines there changes these tests too.
 */
#include "shop/buildSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/DataSheet.h"
#include "engine/Resources.h"
#include "shop/buildManager.h"

namespace {

// A file that cannot be opened gives an empty text, which then shows as an error of the sheet.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped sheet with one row's line replaced (line numbers count the two comment lines
// and the header: piece n is on line n + 4).
std::string EditedSheet(const std::string& file, int line, const std::string& text) {
  std::istringstream in(ReadFile(std::string(DINER_RUNTIME) + "/data/" + file));
  std::string out, row;
  // Lines are counted from 1, and a number beyond the end changes nothing. Each line gets its line
  // break back, since getline takes it off.
  for (int n = 1; std::getline(in, row); ++n) out += (n == line ? text : row) + "\n";
  return out;
}

// Empty when the sheet is accepted, otherwise the message of whichever step refused it, parsing or
// reading. The name passed to Parse is the one that appears in front of the message.
std::string ParamError(const std::string& text) {
  std::string error;
  auto sheet = engine::DataSheet::Parse(text, "buildParam.tsv", &error);
  if (sheet && buildSheets::ReadBuildParam(*sheet, &error)) return "";
  return error;
}

std::string ListError(const std::string& text) {
  std::string error;
  auto sheet = engine::DataSheet::Parse(text, "buildList.tsv", &error);
  if (sheet && buildSheets::ReadBuildList(*sheet, &error)) return "";
  return error;
}

// The columns between id and needBuild, the last of them needShopLevel. A case therefore writes id
// + kRow + needBuild, addSeat1, addSeat2 + kTexts.
const char* kRow = "\tbuild_x_name\t100\t2\t";
const char* kTexts = "\tbuild_x_detail\tbuild_x_effect\tbuild_x_need\tbuild_x_info";

TEST(BuildSheets, ShippedSheetsOpenEveryPlaceBeyondTheFirstFourOnceThroughTheList) {
  engine::Resources resources{DINER_RUNTIME};
  std::string error;
  auto sheet = resources.LoadSheet(buildManager::kSheet, &error);
  ASSERT_TRUE(sheet) << error;
  auto pieces = buildSheets::ReadBuildParam(*sheet, &error);
  ASSERT_TRUE(pieces) << error;
  auto listSheet = resources.LoadSheet(buildManager::kListSheet, &error);
  ASSERT_TRUE(listSheet) << error;
  auto list = buildSheets::ReadBuildList(*listSheet, &error);
  ASSERT_TRUE(list) << error;
  // Counts for each place how many listed pieces open it. The braces set all counts to 0.
  std::array<int, buildSheets::placeMax> opened{};
  for (int id : *list) {
    const buildSheets::Piece& p = (*pieces)[static_cast<size_t>(id)];
    for (int place : p.addSeat)
      if (place != -1) ++opened[static_cast<size_t>(place)];
    // A listed piece's prerequisite is in the list too, or it could never be bought.
    if (p.needBuild != -1) {
      EXPECT_NE(std::find(list->begin(), list->end(), p.needBuild), list->end()) << id;
    }
  }
  // Places 0 to 3 are opened by no piece; each of the others by exactly one, as a count of 2 would
  // mean paying twice for the same place.
  for (int place = 0; place < buildSheets::placeMax; ++place)
    EXPECT_EQ(opened[static_cast<size_t>(place)], place < 4 ? 0 : 1) << "place " << place;
  // Every piece with an effect of its own can be bought.
  for (int id : {2, 3, 5, 7, 8, 9})
    EXPECT_NE(std::find(list->begin(), list->end(), id), list->end()) << id;
}

TEST(BuildSheets, BrokenRowsAreRefusedWithFileRowAndColumn) {
  struct Case {
    int line;
    std::string row;
    std::string expected;
  };
  for (const Case& c : {
           Case{5, std::string("1") + kRow + "13\t6\t7" + kTexts,
                "buildParam.tsv:5: column 'needBuild': piece 13 is no other piece"},
           Case{5, std::string("1") + kRow + "1\t6\t7" + kTexts,
                "buildParam.tsv:5: column 'needBuild'"},
           Case{5, std::string("1") + kRow + "-1\t6\t12" + kTexts,
                "buildParam.tsv:5: column 'addSeat2': place 12 is not 0..11"},
           Case{5, std::string("1") + kRow + "-1\t4\t7" + kTexts,
                "buildParam.tsv:5: column 'addSeat1': place 4 is already opened by piece 0"},
           Case{5, std::string("2") + kRow + "-1\t6\t7" + kTexts,
                "buildParam.tsv:5: column 'id': expected piece 1"},
           Case{5, std::string("1") + "\tbuild_x_name\t100\t31\t-1\t6\t7" + kTexts,
                "buildParam.tsv:5: column 'needShopLevel'"},
       }) {
    SCOPED_TRACE(c.row);
    // Searched for rather than compared whole, because some cases give only the start of the
    // message. The full text is printed on a failure.
    EXPECT_NE(ParamError(EditedSheet("buildParam.tsv", c.line, c.row)).find(c.expected),
              std::string::npos)
        << ParamError(EditedSheet("buildParam.tsv", c.line, c.row));
  }
}

TEST(BuildSheets, PrerequisitesInALoopAreRefused) {
  // Piece 0 waiting for piece 1, which waits for piece 0.
  std::string text = EditedSheet("buildParam.tsv", 4, std::string("0") + kRow + "1\t4\t5" + kTexts);
  // Each of the two rows is valid by itself, as it names another existing piece; only following
  // the chain from piece to piece finds the loop.
  EXPECT_NE(ParamError(text).find("column 'needBuild': the prerequisites go round in a loop"),
            std::string::npos)
      << ParamError(text);
}

TEST(BuildSheets, TheListNamesTenDifferentPieces) {
  // Line 3 is the first node.
  EXPECT_EQ(ListError(EditedSheet("buildList.tsv", 3, "0")), "");
  EXPECT_EQ(ListError(EditedSheet("buildList.tsv", 4, "0")),
            "buildList.tsv:4: column 'buildID': piece 0 is already listed on line 3");
  EXPECT_EQ(ListError(EditedSheet("buildList.tsv", 4, "13")),
            "buildList.tsv:4: column 'buildID': piece 13 is not 0..12");
  // A list that is too short is refused even though both of its rows are valid.
  EXPECT_NE(ListError("buildID\n0\n1\n").find("expected 10 node rows, found 2"), std::string::npos);
}

}  // namespace
