/*
 * Reads tab-separated text into rows of strings and converts cells to typed values on request.
 * Parse checks the shape once, so each stored row has exactly as many cells as the header, and
 * Cell relies on that when it indexes. The typed readers go through Cell and return a zero or
 * empty value on failure. They write to the error text only while it is empty, so a caller can
 * read many cells with one string and check it at the end for the first problem.
 */
#include "engine/DataSheet.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace engine {
namespace {

// Empty cells are kept: "a", two tabs and "b" give three cells, and an empty line gives one empty
// cell. This lets the cell count reveal a missing tab.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    cells.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return cells;
}

}  // namespace

std::optional<DataSheet> DataSheet::Parse(std::string_view text, std::string fileName,
                                          std::string* error) {
  DataSheet sheet;
  sheet.fileName_ = std::move(fileName);
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  size_t pos = 0;
  int lineNo = 0;
  bool haveHeader = false;
  // The bound is inclusive and the last line sets pos past the end, so text without a final
  // newline still yields its last line. A final newline adds just an empty line, which is skipped.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? end : end - pos);
    pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
    // Skipped lines are counted too, so reported numbers match what an editor shows.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!haveHeader) {
      // Comment lines are recognised only before the header; after it, a line starting with '#' is
      // a data row.
      if (line.empty() || line[0] == '#') continue;
      sheet.columns_ = SplitTabs(line);
      haveHeader = true;
      continue;
    }
    if (line.empty()) continue;
    auto cells = SplitTabs(line);
    if (cells.size() != sheet.columns_.size()) {
      if (error)
        *error = sheet.fileName_ + ":" + std::to_string(lineNo) + ": expected " +
                 std::to_string(sheet.columns_.size()) + " cells, found " +
                 std::to_string(cells.size());
      return std::nullopt;
    }
    sheet.rows_.push_back(std::move(cells));
    // lines_ grows in step with rows_, so ErrorAt can turn a row index into its line in the file.
    sheet.lines_.push_back(lineNo);
  }
  if (!haveHeader) {
    if (error) *error = sheet.fileName_ + ": no header line";
    return std::nullopt;
  }
  return sheet;
}

std::string DataSheet::MissingColumn(std::span<const char* const> columns) const {
  for (const char* column : columns)
    if (!HasColumn(column)) return fileName_ + ": no column '" + column + "'";
  return "";
}

int DataSheet::ColumnIndex(std::string_view column) const {
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i] == column) return static_cast<int>(i);
  return -1;
}

std::string DataSheet::ErrorAt(size_t row, std::string_view column,
                               std::string_view message) const {
  std::string line = row < lines_.size() ? std::to_string(lines_[row]) : "?";
  return fileName_ + ":" + line + ": column '" + std::string(column) + "': " + std::string(message);
}

// An empty result means the count is right, as with MissingColumn.
std::string DataSheet::RowCountError(size_t expected, std::string_view what) const {
  if (rows_.size() == expected) return "";
  return fileName_ + ": expected " + std::to_string(expected) + " " + std::string(what) +
         " rows, found " + std::to_string(rows_.size());
}

// The pointer leads into the sheet's own storage and is valid only while the sheet lives
// unchanged. An unknown column is reported before a row out of range.
const std::string* DataSheet::Cell(size_t row, std::string_view column, std::string* error) const {
  int col = ColumnIndex(column);
  if (row >= rows_.size() || col < 0) {
    if (error && error->empty())
      *error = col < 0 ? fileName_ + ": no column '" + std::string(column) + "'"
                       : fileName_ + ": no row " + std::to_string(row);
    return nullptr;
  }
  return &rows_[row][static_cast<size_t>(col)];
}

std::string DataSheet::Text(size_t row, std::string_view column, std::string* error) const {
  const std::string* cell = Cell(row, column, error);
  return cell ? *cell : std::string();
}

int DataSheet::Int(size_t row, std::string_view column, std::string* error) const {
  const std::string* cell = Cell(row, column, error);
  if (!cell) return 0;
  int value = 0;
  auto [end, ec] = std::from_chars(cell->data(), cell->data() + cell->size(), value);
  // from_chars stops at the first character that does not fit, so "12x" would give 12; requiring
  // the end of the cell rejects it. It also refuses leading spaces, a plus sign and values too
  // large for int.
  if (ec != std::errc() || end != cell->data() + cell->size() || cell->empty()) {
    if (error && error->empty()) *error = ErrorAt(row, column, "not an integer: '" + *cell + "'");
    return 0;
  }
  return value;
}

float DataSheet::Float(size_t row, std::string_view column, std::string* error) const {
  const std::string* cell = Cell(row, column, error);
  if (!cell) return 0;
  char* end = nullptr;
  float value = std::strtof(cell->c_str(), &end);
  // Comparing the end pointer rejects trailing characters such as "1.5x". Empty cells need their
  // own test, since there the end pointer equals both start and finish.
  if (cell->empty() || end != cell->c_str() + cell->size()) {
    if (error && error->empty()) *error = ErrorAt(row, column, "not a number: '" + *cell + "'");
    return 0;
  }
  return value;
}

bool DataSheet::Bool(size_t row, std::string_view column, std::string* error) const {
  const std::string* cell = Cell(row, column, error);
  if (!cell) return false;
  std::string v;
  for (char c : *cell) v += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (v == "true" || v == "1") return true;
  // Unlike the number readers, an empty cell is valid here and means false. Case is ignored, so
  // "TRUE" and "true" are alike.
  if (v == "false" || v == "0" || v.empty()) return false;
  if (error && error->empty()) *error = ErrorAt(row, column, "not true/false: '" + *cell + "'");
  return false;
}

}  // namespace engine
