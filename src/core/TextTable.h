#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

// The texts of the current language by key, as the string table on "localizeManager" gives
// them (localizeManager implements it); the key itself when the table has none.
class TextTable {
 public:
  static constexpr const char* kObjectName = "localizeManager";
  virtual std::string GetString(std::string_view key) = 0;

  // The text of `key` from the world's string table, or the key itself where there is none.
  static std::string Text(engine::World& world, std::string_view key);
  // `text` with every "{name}" in it replaced by `value`: how a translated line takes a number
  // or a name.
  static std::string Fill(std::string text, std::string_view name, std::string_view value);

 protected:
  ~TextTable() = default;
};
