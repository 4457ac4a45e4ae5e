#pragma once

#include <optional>
#include <string_view>

// Saved values as every manager writes and reads them, on top of PreferenceStore.
namespace StoredValue {

// Booleans: written as "True" or "False", read in any letter case. Nothing when the key is
// missing or holds another text (a damaged store); each caller decides what that means.
void SetBool(std::string_view key, bool value);
std::optional<bool> GetBool(std::string_view key);

}  // namespace StoredValue
