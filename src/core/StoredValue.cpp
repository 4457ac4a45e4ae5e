#include "core/StoredValue.h"

#include <string>

#include "core/PreferenceStore.h"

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

}  // namespace StoredValue
