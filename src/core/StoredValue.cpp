#include "core/StoredValue.h"

#include "core/PreferenceStore.h"
#include "engine/Log.h"

namespace StoredValue {

void SetBool(std::string_view key, bool value) { PreferenceStore::SetString(key, value ? "True" : "False"); }

std::optional<bool> GetBool(std::string_view key) {
  std::optional<std::string> text = PreferenceStore::GetString(key);
  if (!text) return std::nullopt;
  std::string lower;
  for (char c : *text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

std::optional<int> GetInt(std::string_view key, int low, int high) {
  if (!PreferenceStore::HasKey(key)) return std::nullopt;
  return Limit(key, PreferenceStore::GetInt(key), low, high);
}

std::optional<float> GetFloat(std::string_view key, float low, float high) {
  if (!PreferenceStore::HasKey(key)) return std::nullopt;
  return Limit(key, PreferenceStore::GetFloat(key), low, high);
}

void ReportOutOfRange(std::string_view key, std::string_view stored, std::string_view used) {
  engine::Log::Warning("保存された " + std::string(key) + " の値 " + std::string(stored) + " は範囲外のため、" +
                       std::string(used) + " で続けます。");
}

}  // namespace StoredValue
