// Every text a player reads from the shipped sheets exists in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DataSheet.h"
#include "engine/TextMeasurer.h"

namespace {

// The balloons of a conversation are sized for this many characters a line (StoryDataTest).
constexpr int kChineseBalloonChars = 18;

struct Translated {
  std::string sheet;
  std::vector<const char*> columns;  // each beside its Chinese column, named + "_CHN"
};

std::vector<Translated> TranslatedSheets() {
  std::vector<Translated> sheets = {{"foodParam", {"NAME", "EXPLAIN"}},
                                    {"customer", {"name", "explain"}},
                                    {"eventTitle", {"Title"}}};
  for (int k = 1; k <= 9; ++k) sheets.push_back({"eventData" + std::to_string(k), {"message"}});
  return sheets;
}

std::optional<engine::DataSheet> Sheet(const std::string& name, std::string* error) {
  std::ifstream file(std::filesystem::path(DINER_RUNTIME) / "data" / (name + ".tsv"));
  std::stringstream text;
  text << file.rdbuf();
  return engine::DataSheet::Parse(text.str(), name + ".tsv", error);
}

int LongestLine(const std::string& cell) {
  int longest = 0;
  size_t start = 0;
  for (size_t end = 0; end != std::string::npos; start = end + 2) {
    end = cell.find("\\n", start);
    std::string line = cell.substr(start, end == std::string::npos ? end : end - start);
    int chars = 0;
    for (size_t pos = 0; pos < line.size(); ++chars) engine::NextCodePoint(line, pos);
    longest = std::max(longest, chars);
  }
  return longest;
}

// The rows of a sheet that lack a text in either language, one line each, the Chinese lines
// of a conversation too long for its balloon, and Chinese columns that are not the last ones.
std::vector<std::string> Problems(const engine::DataSheet& sheet, const Translated& t) {
  std::vector<std::string> problems;
  const std::vector<std::string>& columns = sheet.columns();
  auto firstChinese = std::find_if(columns.begin(), columns.end(),
                                   [](const std::string& c) { return c.ends_with("_CHN"); });
  if (std::any_of(firstChinese, columns.end(),
                  [](const std::string& c) { return !c.ends_with("_CHN"); }))
    problems.push_back(sheet.fileName() + ": a column follows the Chinese columns");
  for (const char* column : t.columns) {
    std::string chinese = std::string(column) + "_CHN";
    if (!sheet.HasColumn(chinese)) {
      problems.push_back(sheet.fileName() + ": no column " + chinese);
      continue;
    }
    for (size_t row = 0; row < sheet.rowCount(); ++row) {
      std::string error;
      std::string where = sheet.fileName() + ":" + std::to_string(sheet.LineOfRow(row)) + ": ";
      if (sheet.Text(row, column, &error).empty()) problems.push_back(where + column + " is empty");
      std::string text = sheet.Text(row, chinese, &error);
      if (text.empty()) problems.push_back(where + chinese + " is empty");
      if (std::string(column) == "message" && LongestLine(text) > kChineseBalloonChars)
        problems.push_back(where + chinese + " has a line longer than the balloon: " + text);
    }
  }
  return problems;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST(SheetTranslations, EveryRowHasItsTextsInJapaneseAndChinese) {
  for (const Translated& t : TranslatedSheets()) {
    SCOPED_TRACE(t.sheet);
    std::string error;
    std::optional<engine::DataSheet> sheet = Sheet(t.sheet, &error);
    ASSERT_TRUE(sheet) << error;
    std::vector<std::string> problems = Problems(*sheet, t);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Joined(problems);
  }
}

}  // namespace
