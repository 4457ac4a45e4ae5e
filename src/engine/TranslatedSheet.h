#pragma once

#include <string>
#include <string_view>

#include "engine/DataSheet.h"

namespace engine {

// The player-facing texts of a data sheet in one language. A sheet carries the translation of a
// column in a column of the same name with the language's suffix, "NAME_CHN" beside "NAME"; the
// original column is the game's default language. Where a row has no translation (an empty
// cell, or no such column at all) the original text stands in, and the sheet is reported once.
class TranslatedSheet {
 public:
  // `suffix` names the language's columns ("_CHN"); empty reads the original columns.
  TranslatedSheet(const DataSheet& sheet, std::string suffix);

  // The text of `column` at `row` in the language, or the original where it has none.
  std::string Text(size_t row, std::string_view column, std::string* error);
  // Rows that showed at least one original text in place of a translation.
  size_t untranslatedRows() const { return untranslatedRows_; }
  // One warning for the whole sheet when some rows lack their translation: which sheet, how
  // many rows, and the first of them.
  void ReportUntranslated() const;

 private:
  const DataSheet& sheet_;
  std::string suffix_;
  size_t untranslatedRows_ = 0;
  size_t lastUntranslatedRow_ = 0;
  int firstUntranslatedLine_ = 0;
};

}  // namespace engine
