/*
 * Holds named text settings in three layers: overrides, the loaded file and defaults. Find
 * searches them in that order, and every typed getter goes through it, falling back to the
 * caller's default when a name is absent or its value does not parse. Values of names marked
 * secret are masked in warnings and in Describe.
 */
#include "engine/Settings.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/PosixFileOps.h"

namespace engine {
namespace {

// The carriage return is included so that lines ending in "\r\n" leave no stray character in a
// value.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Returns a view into `text`, so it lives no longer than that text. " a b " gives "a b", and
// blanks alone give an empty view.
std::string_view Trim(std::string_view text) {
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

// Splits "NAME=VALUE" at the first '='. The problem text repeats nothing of the text: a
// malformed line may well hold a secret.
bool ParseAssignment(std::string_view text, std::string_view& name, std::string_view& value,
                     std::string& problem) {
  // Only the first '=' separates, so "KEY=a=b" gives the value "a=b". A value may be empty, a name
  // may not.
  size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    problem = "expected NAME=VALUE";
    return false;
  }
  name = Trim(text.substr(0, equals));
  value = Trim(text.substr(equals + 1));
  if (name.empty()) {
    problem = "a setting name is missing before '='";
    return false;
  }
  if (!Settings::IsName(name)) {
    problem = "a setting name may hold only letters, digits, '_', '.' and '-'";
    return false;
  }
  return true;
}

std::string Lowercase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

}  // namespace

Settings::LoadResult Settings::Load(const std::filesystem::path& file) {
  return ReadFile(file, fromFile_);
}

Settings::LoadResult Settings::LoadDefaults(const std::filesystem::path& file) {
  return ReadFile(file, defaults_);
}

// Replaces the whole layer: it is cleared first, so names gone from the file disappear on a
// reload, and a failed read leaves it empty. A missing file is not an error. Malformed lines are
// reported, but the valid ones are still stored.
Settings::LoadResult Settings::ReadFile(const std::filesystem::path& file, Values& into) {
  LoadResult result;
  into.clear();
  const std::string shownName = file.filename().string();
  std::string text;
  if (std::error_code ec = PosixFileOps().Read(file, text)) {
    if (ec != std::errc::no_such_file_or_directory) {
      result.ok = false;
      result.errors.push_back(shownName + ": cannot be read (" + ec.message() + ")");
    }
    return result;
  }
  std::string_view rest = text;
  // Otherwise the mark would stick to the first line, spoiling its name or hiding its '#'.
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
    // Without a final newline, find gives npos and the line runs to the end. For "A=1\nB=2" the
    // first round takes 3 characters and removes 4; the second takes and removes the last 3.
    size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = Trim(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // '#' starts a comment only at the front of a line; "A=1 # x" gives the value "1 # x".
    if (line.empty() || line.front() == '#') continue;
    std::string_view name, value;
    std::string problem;
    if (ParseAssignment(line, name, value, problem)) {
      // The last of several equal names wins. Copies are needed because the views point into the
      // local `text`.
      into.insert_or_assign(std::string(name), std::string(value));
    } else {
      result.ok = false;
      result.errors.push_back(shownName + ":" + std::to_string(lineNumber) + ": " + problem);
    }
  }
  return result;
}

bool Settings::Override(std::string_view assignment, std::string& problem) {
  std::string_view name, value;
  if (!ParseAssignment(assignment, name, value, problem)) {
    if (!name.empty()) problem = "setting '" + std::string(name) + "': " + problem;
    return false;
  }
  Set(name, value);
  return true;
}

bool Settings::IsName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), IsNameChar);
}

void Settings::Set(std::string_view name, std::string_view value) {
  overrides_.insert_or_assign(std::string(name), std::string(value));
}

bool Settings::Has(std::string_view name) const { return Find(name) != nullptr; }

// A setting that is present but empty gives the empty text, not the default.
std::string Settings::GetString(std::string_view name, std::string_view defaultValue) const {
  const std::string* value = Find(name);
  return value ? *value : std::string(defaultValue);
}

int Settings::GetInt(std::string_view name, int defaultValue) const {
  const std::string* value = Find(name);
  if (!value) return defaultValue;
  if (auto number = ParseNumber<int>(*value)) return *number;
  LogBadValue(name, *value, "a whole number", std::to_string(defaultValue));
  return defaultValue;
}

float Settings::GetFloat(std::string_view name, float defaultValue) const {
  const std::string* value = Find(name);
  if (!value) return defaultValue;
  // Infinity and NaN are refused like unreadable text, so callers get them only through their own
  // default.
  if (auto number = ParseFloat(*value); number && std::isfinite(*number)) return *number;
  LogBadValue(name, *value, "a number", ShortestText(defaultValue));
  return defaultValue;
}

bool Settings::GetBool(std::string_view name, bool defaultValue) const {
  const std::string* value = Find(name);
  if (!value) return defaultValue;
  const std::string word = Lowercase(*value);
  if (word == "true" || word == "1" || word == "on") return true;
  if (word == "false" || word == "0" || word == "off") return false;
  LogBadValue(name, *value, "true/false, 1/0 or on/off", defaultValue ? "true" : "false");
  return defaultValue;
}

// Affects only what is shown, and only from now on, so mark a name before anything may log it. The
// getters still return the real value.
void Settings::MarkSecret(std::string_view name) { secrets_.emplace(name); }

bool Settings::IsSecret(std::string_view name) const { return secrets_.contains(name); }

// Layers are merged from strongest to weakest, which must match the order in Find, so that the
// text shows the values the getters use.
std::string Settings::Describe() const {
  Values all = overrides_;
  all.insert(fromFile_.begin(), fromFile_.end());  // keeps the overrides where both have a name
  all.insert(defaults_.begin(), defaults_.end());
  std::string text;
  for (const auto& [name, value] : all) text += name + "=" + Shown(name, value) + "\n";
  return text;
}

// The pointer leads into one of the maps, so use it before the settings change again.
const std::string* Settings::Find(std::string_view name) const {
  if (auto it = overrides_.find(name); it != overrides_.end()) return &it->second;
  if (auto it = fromFile_.find(name); it != fromFile_.end()) return &it->second;
  if (auto it = defaults_.find(name); it != defaults_.end()) return &it->second;
  return nullptr;
}

std::string Settings::Shown(std::string_view name, const std::string& value) const {
  return IsSecret(name) ? "***" : value;
}

void Settings::LogBadValue(std::string_view name, const std::string& value,
                           std::string_view expected, const std::string& fallback) const {
  Log::Warning("setting " + std::string(name) + ": \"" + Shown(name, value) + "\" is not " +
               std::string(expected) + "; using " + fallback);
}

}  // namespace engine
