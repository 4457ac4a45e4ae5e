/*
 * Reads a cell from the original column and from the suffixed one, and prefers the translation;
 * Text tallies the fallbacks as it goes, so ReportUntranslated tells only of the rows read before
 * it.
 */
#include "engine/TranslatedSheet.h"

#include <utility>

#include "engine/Log.h"

namespace engine {

TranslatedSheet::TranslatedSheet(const DataSheet& sheet, std::string suffix)
    : sheet_(sheet), suffix_(std::move(suffix)) {}

std::string TranslatedSheet::Text(size_t row, std::string_view column, std::string* error) {
  std::string original = sheet_.Text(row, column, error);
  if (suffix_.empty()) return original;
  std::string translatedColumn = std::string(column) + suffix_;
  std::string translated =
      sheet_.HasColumn(translatedColumn) ? sheet_.Text(row, translatedColumn, error) : "";
  if (!translated.empty()) return translated;
  if (original.empty()) return original;  // nothing was there to translate
  // A row counts once, however many of its columns lack the translation.
  if (untranslatedRows_ == 0 || lastUntranslatedRow_ != row) {
    if (untranslatedRows_ == 0) firstUntranslatedLine_ = sheet_.LineOfRow(row);
    ++untranslatedRows_;
    // The test above compares with this one row, so a row's columns have to be read together: rows
    // 4, 4, 5 count two, while 4, 5, 4 count three.
    lastUntranslatedRow_ = row;
  }
  return original;
}

void TranslatedSheet::ReportUntranslated() const {
  if (untranslatedRows_ == 0) return;
  Log::Warning(sheet_.fileName() + ": " + std::to_string(untranslatedRows_) + " of " +
               std::to_string(sheet_.rowCount()) + " rows have no " + suffix_ +
               " text (the first on line " + std::to_string(firstUntranslatedLine_) +
               "); they show the original text");
}

}  // namespace engine
