#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/NumberText.h"

class PreferenceStore;

// Saved values as every manager writes and reads them, on top of PreferenceStore.
namespace StoredValue {

// Booleans: written as "True" or "False", read in any letter case. Nothing when the key is
// missing or holds another text (a damaged store); each caller decides what that means.
void SetBool(PreferenceStore& store, std::string_view key, bool value);
std::optional<bool> GetBool(PreferenceStore& store, std::string_view key);

// Numbers held to the range the game can use, since a damaged store may hold anything: a
// value outside [low, high] is replaced by the nearer end (NaN by `low`) and logged in one line
// naming the key, the stored value and the value used. A value inside comes back silently.
// GetInt and GetFloat give nothing for a missing key, so the caller keeps its own rule for it;
// Limit holds a value the caller read itself (from a text, say).
std::optional<int> GetInt(PreferenceStore& store, std::string_view key, int low, int high);
std::optional<float> GetFloat(PreferenceStore& store, std::string_view key, float low, float high);
template <class T>
T Limit(std::string_view key, T value, T low, T high);

// The line Limit writes, and the shortest text of a number that reads back as the same value.
void ReportOutOfRange(std::string_view key, std::string_view stored, std::string_view used);

template <class T>
T Limit(std::string_view key, T value, T low, T high) {
  if (value >= low && value <= high) return value;
  T used = value > high ? high : low;
  ReportOutOfRange(key, engine::NumberText(value), engine::NumberText(used));
  return used;
}

}  // namespace StoredValue
