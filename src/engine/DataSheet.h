#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A read-only data sheet: named columns, ordered rows of text cells. The file is UTF-8,
// tab-separated, its first non-comment line names the columns; lines starting with "#"
// before that line are comments. Typed reads report errors as "file:row: column 'x': ...",
// where row is the line number in the file.
class DataSheet {
 public:
  // Parses `text`; on failure returns nothing and sets `error`.
  static std::optional<DataSheet> Parse(std::string_view text, std::string fileName,
                                        std::string* error);

  const std::string& fileName() const { return fileName_; }
  const std::vector<std::string>& columns() const { return columns_; }
  size_t rowCount() const { return rows_.size(); }
  bool HasColumn(std::string_view column) const { return ColumnIndex(column) >= 0; }
  // The first of `columns` the sheet lacks, as "file: no column 'X'"; empty when all are there.
  std::string MissingColumn(std::span<const char* const> columns) const;
  std::string MissingColumn(std::initializer_list<const char*> columns) const {
    return MissingColumn(std::span<const char* const>(columns.begin(), columns.size()));
  }
  int ColumnIndex(std::string_view column) const;
  int LineOfRow(size_t row) const { return lines_[row]; }

  // Cell readers. On a bad cell they set `error` (if not yet set) and return a neutral value,
  // so a loader can read a whole row and then check once.
  std::string Text(size_t row, std::string_view column, std::string* error) const;
  int Int(size_t row, std::string_view column, std::string* error) const;
  float Float(size_t row, std::string_view column, std::string* error) const;
  bool Bool(size_t row, std::string_view column, std::string* error) const;

  // "file:line: column 'x': message", for loaders' own checks.
  std::string ErrorAt(size_t row, std::string_view column, std::string_view message) const;
  // "file: expected N what rows, found M" when the sheet has another number of rows, else empty.
  std::string RowCountError(size_t expected, std::string_view what) const;

 private:
  const std::string* Cell(size_t row, std::string_view column, std::string* error) const;
  std::string fileName_;
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<int> lines_;
};

}  // namespace engine
