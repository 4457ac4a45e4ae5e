#include "engine/TranslatedSheet.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/LogCapture.h"

namespace {

engine::DataSheet Parse(const char* text) {
  std::string error;
  auto sheet = engine::DataSheet::Parse(text, "dishes.tsv", &error);
  EXPECT_TRUE(sheet) << error;
  return *sheet;
}

// Row 0 is translated; row 1 has an empty Chinese cell; row 2 lacks the Chinese description.
constexpr const char* kDishes =
    "NAME\tEXPLAIN\tNAME_CHN\tEXPLAIN_CHN\n"
    "おにぎり\t塩むすび。\t饭团\t盐饭团。\n"
    "焼き鮭\t皮まで。\t\t\n"
    "味噌汁\tお椀一杯。\t味噌汤\t\n";

TEST(TranslatedSheet, TakesTheLanguagesColumnAndTheOriginalWhereARowHasNone) {
  struct Case {
    const char* suffix;
    size_t row;
    const char* name;
    const char* explain;
  };
  for (const Case& c :
       {Case{"_CHN", 0, "饭团", "盐饭团。"}, Case{"_CHN", 1, "焼き鮭", "皮まで。"},
        Case{"_CHN", 2, "味噌汤", "お椀一杯。"}, Case{"", 0, "おにぎり", "塩むすび。"}}) {
    SCOPED_TRACE(std::string(c.suffix) + " row " + std::to_string(c.row));
    engine::DataSheet sheet = Parse(kDishes);
    engine::TranslatedSheet texts(sheet, c.suffix);
    std::string error;
    EXPECT_EQ(texts.Text(c.row, "NAME", &error), c.name);
    EXPECT_EQ(texts.Text(c.row, "EXPLAIN", &error), c.explain);
    EXPECT_EQ(error, "");
  }
}

// A row counts once however many of its texts are missing; the sheet is reported in one line.
TEST(TranslatedSheet, ReportsTheUntranslatedRowsOfASheetInOneLine) {
  engine::DataSheet sheet = Parse(kDishes);
  engine::TranslatedSheet texts(sheet, "_CHN");
  std::string error;
  for (size_t row = 0; row < sheet.rowCount(); ++row) {
    texts.Text(row, "NAME", &error);
    texts.Text(row, "EXPLAIN", &error);
  }
  EXPECT_EQ(texts.untranslatedRows(), 2u);
  engine::LogCapture log;
  texts.ReportUntranslated();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("dishes.tsv: 2 of 3 rows have no _CHN text (the first on line 3)"),
            std::string::npos)
      << log.Lines()[0];
}

// A sheet written before the translations, or read in Japanese, says nothing of them.
TEST(TranslatedSheet, ASheetWithoutTheLanguagesColumnsShowsTheOriginal) {
  engine::DataSheet sheet = Parse("NAME\nおにぎり\n");
  engine::LogCapture log;
  for (const char* suffix : {"_CHN", ""}) {
    engine::TranslatedSheet texts(sheet, suffix);
    std::string error;
    EXPECT_EQ(texts.Text(0, "NAME", &error), "おにぎり");
    EXPECT_EQ(error, "");
    EXPECT_EQ(texts.untranslatedRows(), suffix[0] ? 1u : 0u);
    if (!suffix[0]) texts.ReportUntranslated();
  }
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
