/*
 * Stores booleans as text and reads numbers back within given limits, all through PreferenceStore.
 * A missing key comes back as nullopt, so each caller can choose its own fallback.
 */
#include "core/StoredValue.h"

#include "core/PreferenceStore.h"
#include "engine/Log.h"

namespace StoredValue {

void SetBool(PreferenceStore& store, std::string_view key, bool value) {
  store.SetString(key, value ? "True" : "False");
}

std::optional<bool> GetBool(PreferenceStore& store, std::string_view key) {
  std::optional<std::string> text = store.GetString(key);
  if (!text) return std::nullopt;
  std::string lower;
  for (char c : *text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

std::optional<int> GetInt(PreferenceStore& store, std::string_view key, int low, int high) {
  // Asked first because the store's GetInt returns 0 for a missing key, which would look like a
  // stored 0. With limits 0 to 100, a stored 250 comes back as 100 and is logged.
  if (!store.HasKey(key)) return std::nullopt;
  return Limit(key, store.GetInt(key), low, high);
}

std::optional<float> GetFloat(PreferenceStore& store, std::string_view key, float low, float high) {
  if (!store.HasKey(key)) return std::nullopt;
  return Limit(key, store.GetFloat(key), low, high);
}

void ReportOutOfRange(std::string_view key, std::string_view stored, std::string_view used) {
  engine::Log::Warning("保存された " + std::string(key) + " の値 " + std::string(stored) +
                       " は範囲外のため、" + std::string(used) + " で続けます。");
}

}  // namespace StoredValue
