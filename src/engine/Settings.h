#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The app's settings: NAME=VALUE lines of "settings.ini" in the data folder, with the command
// line's overrides (--setting NAME=VALUE) and the program's own Set on top of them.
class Settings {
 public:
  static constexpr std::string_view kFileName = "settings.ini";

  struct LoadResult {
    bool ok = true;
    // One message per problem, such as "settings.ini:12: expected NAME=VALUE".
    std::vector<std::string> errors;
  };

  // Reads a settings file in place of the one read before. Blank lines and lines starting with
  // '#' are ignored, blanks around names and values trimmed. Malformed lines are reported and
  // skipped; the valid ones still count. A missing file is fine (no settings, no message).
  LoadResult Load(const std::filesystem::path& file);
  // The game's shipped defaults, below the file and the overrides; same format.
  LoadResult LoadDefaults(const std::filesystem::path& file);

  // An override from the command line, "NAME=VALUE": it wins over the file, whichever is read
  // first. False, with the reason in `problem`, when the text is not an assignment; the reason
  // names the setting where there is a name, and never shows the value (it may be a secret).
  bool Override(std::string_view assignment, std::string& problem);
  // Letters, digits, '_', '.' and '-', at least one.
  static bool IsName(std::string_view name);
  // Sets a value from the program; like an override.
  void Set(std::string_view name, std::string_view value);

  bool Has(std::string_view name) const;
  std::string GetString(std::string_view name, std::string_view defaultValue = {}) const;
  // Typed readings of a value. One that does not read as the type logs one line (never showing
  // a secret) and gives the default.
  int GetInt(std::string_view name, int defaultValue) const;
  float GetFloat(std::string_view name, float defaultValue) const;
  // "true"/"false", "1"/"0" or "on"/"off", in any letter case.
  bool GetBool(std::string_view name, bool defaultValue) const;

  // Secret values (keys of outside services) are never logged or shown.
  void MarkSecret(std::string_view name);
  bool IsSecret(std::string_view name) const;
  // Every setting as "NAME=VALUE", one a line, in name order, secrets as "***".
  std::string Describe() const;

 private:
  using Values = std::map<std::string, std::string, std::less<>>;
  LoadResult ReadFile(const std::filesystem::path& file, Values& into);
  const std::string* Find(std::string_view name) const;
  // The value as it may appear in a log line.
  std::string Shown(std::string_view name, const std::string& value) const;
  void LogBadValue(std::string_view name, const std::string& value, std::string_view expected,
                   const std::string& fallback) const;

  Values defaults_;
  Values fromFile_;
  Values overrides_;
  std::set<std::string, std::less<>> secrets_;
};

}  // namespace engine
