#pragma once

#include <map>
#include <string>
#include <vector>

namespace artgen {

// A tab-separated data sheet of the game: "#" comment lines, then a header naming the
// columns, then rows. Only what the art needs is read: texts by column name.
struct Sheet {
  std::vector<std::string> columns;
  std::vector<std::map<std::string, std::string>> rows;
  // Empty when the column or row is missing.
  std::string cell(size_t row, const std::string& column) const;
};

// Reads a sheet; returns an empty sheet when the file does not exist.
Sheet readSheet(const std::string& path);

// What the generator draws from the game's data.
struct Inputs {
  struct Dish {
    std::string name;
    std::string nameCHN;  // the Chinese name; empty where the sheet has none
    std::string type;  // the sheet word: ごはん, メイン, サブ, 飲み物, アルコール, その他
  };
  std::vector<Dish> dishes;            // rows of foodParam, in order (up to 64)
  std::vector<std::string> customers;  // names from the customer sheet, in order (up to 10)
};

Inputs readInputs(const std::string& foodSheet, const std::string& customerSheet);

}  // namespace artgen
