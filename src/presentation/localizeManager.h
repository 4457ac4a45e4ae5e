#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "core/TextTable.h"
#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
class World;
}  // namespace engine

// The string table of every player-facing text that is not dish or customer data: a key, a
// Japanese and a Chinese text. The language is a setting ("language": JPN or CHN).
class localizeManager : public engine::Behaviour<localizeManager>, public TextTable {
 public:
  static constexpr const char* kObjectName = TextTable::kObjectName;
  enum class LANGUAGE { JPN = 0, CHN = 1, MAX = 2 };
  static constexpr const char* kSheet = "Data/localizeText";

  std::array<std::map<std::string, std::string, std::less<>>, 2> dic;
  LANGUAGE currentLanguage = LANGUAGE::JPN;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;

  // The text of `key` in the current language; the key itself when the table lacks it.
  std::string GetString(std::string_view key) override;
  bool loaded() const { return loaded_; }
  // Loads the table now if it has not been loaded (labels may ask before Start).
  void EnsureLoaded();

  // The ending of the data sheets' columns in the current language: the dish, customer and
  // story sheets keep Japanese in their own columns and Chinese in "NAME_CHN" beside "NAME".
  std::string SheetSuffix() const;
  // The suffix of the world's manager; Japanese ("") in a world without one.
  static std::string SheetSuffixOf(engine::World& world);

 private:
  bool loaded_ = false;
};
