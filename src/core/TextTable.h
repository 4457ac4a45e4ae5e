#pragma once

#include <string>
#include <string_view>

// The texts of the current language by key, as the string table on "localizeManager" gives
// them (localizeManager implements it); the key itself when the table has none.
class TextTable {
 public:
  static constexpr const char* kObjectName = "localizeManager";
  virtual std::string GetString(std::string_view key) = 0;

 protected:
  ~TextTable() = default;
};
