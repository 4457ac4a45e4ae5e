/*
 * Holds preferences as a typed table in memory and saves them as one encoded block through a
 * generation file. The constructor fills the table from disk; setters and deletions change only
 * memory until Flush writes everything. The bytes last loaded or committed are kept beside the
 * table, so the saved and the current state can be shown separately as JSON.
 */
#include "engine/PlatformPrefs.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/NumberText.h"
#include "engine/PosixFileOps.h"
#include "engine/PrefsFormat.h"

namespace engine {
namespace {

nlohmann::json ToJson(const PrefsValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  float f = std::get<float>(value);
  // JSON has no infinity or NaN, so these show as null.
  if (!std::isfinite(f)) return nullptr;
  // Through the float's own shortest text, so that 0.1f shows as 0.1 and not 0.100000001490116.
  return ParseDouble(ShortestText(f)).value_or(f);
}

nlohmann::json ToJson(const PrefsTable& table) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : table) object[key] = ToJson(value);
  return object;
}

}  // namespace

PlatformPrefs::PlatformPrefs(const std::filesystem::path& folder, std::shared_ptr<FileOps> files)
    : file_(folder / kFileName, "preference store",
            files ? std::move(files) : std::make_shared<PosixFileOps>()) {
  // The decoder fills values_ directly, while Load returns the bytes it accepted, or nothing when
  // no generation was readable; the table and committed_ thus start out matching.
  committed_ = file_.Load([this](std::string_view bytes, std::string& problem) {
    return DecodePrefs(bytes, values_, problem);
  });
}

bool PlatformPrefs::HasKey(std::string_view key) const { return values_.contains(key); }

void PlatformPrefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void PlatformPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlatformPrefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

int32_t PlatformPrefs::GetInt(std::string_view key, int32_t defaultValue) const {
  return Get(key, defaultValue);
}

float PlatformPrefs::GetFloat(std::string_view key, float defaultValue) const {
  return Get(key, defaultValue);
}

std::string PlatformPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  // The default is made a std::string because Get looks for exactly the type of its default among
  // the stored alternatives.
  return Get(key, std::string(defaultValue));
}

void PlatformPrefs::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void PlatformPrefs::DeleteAll() { values_.clear(); }

bool PlatformPrefs::Flush() {
  std::string bytes = EncodePrefs(values_);
  if (!file_.Commit(bytes)) return false;
  // Replaced only after the commit succeeded; on failure it keeps the former bytes and values_
  // keeps the unsaved changes, so Flush can be called again.
  committed_ = std::move(bytes);
  return true;
}

nlohmann::json PlatformPrefs::CommittedJson() const {
  PrefsTable committed;
  std::string problem;
  // Empty bytes mean nothing has been loaded or committed yet, which gives an empty object.
  if (!committed_.empty()) DecodePrefs(committed_, committed, problem);
  return ToJson(committed);
}

nlohmann::json PlatformPrefs::CurrentJson() const { return ToJson(values_); }

void PlatformPrefs::Set(std::string_view key, PrefsValue value) {
  // One search serves both cases: it finds the existing entry, or the place where the new key
  // belongs, which is then the insertion hint.
  auto it = values_.lower_bound(key);
  if (it != values_.end() && it->first == key) {
    it->second = std::move(value);
  } else {
    values_.emplace_hint(it, std::string(key), std::move(value));
  }
}

// A key stored with another type counts as absent: after SetInt("n", 3), GetFloat("n", 0.5f)
// returns 0.5, not 3.
template <typename T>
T PlatformPrefs::Get(std::string_view key, T defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

}  // namespace engine
