/*
 * Turns tab-separated text into rows keyed by column name, then keeps the few columns the art
 * needs. readInputs loads both sheets through readSheet, which cuts lines with splitTabs. A sheet
 * without rows simply gives an empty list, with no error raised.
 */
#include "Sheets.h"

#include <fstream>
#include <sstream>

namespace artgen {

namespace {
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, '\t')) cells.push_back(cell);
  // getline yields nothing after a final tab, so "a\t" would give one cell; this adds the empty
  // second one.
  if (!line.empty() && line.back() == '\t') cells.push_back("");
  return cells;
}
}  // namespace

std::string Sheet::cell(size_t row, const std::string& column) const {
  if (row >= rows.size()) return "";
  auto it = rows[row].find(column);
  return it == rows[row].end() ? "" : it->second;
}

Sheet readSheet(const std::string& path) {
  Sheet sheet;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (sheet.columns.empty()) {
      if (line.empty() || line[0] == '#') continue;
      sheet.columns = splitTabs(line);
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string> cells = splitTabs(line);
    std::map<std::string, std::string> row;
    // A short line leaves its last columns out of the map, and cell() then returns "" for them.
    // Surplus cells are dropped.
    for (size_t i = 0; i < sheet.columns.size() && i < cells.size(); ++i) {
      row[sheet.columns[i]] = cells[i];
    }
    sheet.rows.push_back(std::move(row));
  }
  return sheet;
}

Inputs readInputs(const std::string& foodSheet, const std::string& customerSheet) {
  Inputs inputs;
  const Sheet food = readSheet(foodSheet);
  for (size_t r = 0; r < food.rows.size() && r < 64; ++r) {
    inputs.dishes.push_back({food.cell(r, "NAME"), food.cell(r, "NAME_CHN"), food.cell(r, "TYPE")});
  }
  const Sheet customers = readSheet(customerSheet);
  for (size_t r = 0; r < customers.rows.size() && r < 10; ++r) {
    inputs.customers.push_back(customers.cell(r, "name"));
  }
  return inputs;
}

}  // namespace artgen
