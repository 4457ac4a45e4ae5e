#pragma once

#include <string>
#include <string_view>

#include "engine/PrefsValue.h"

namespace engine {

// The saved form of the preference store: a small versioned binary file ending in a CRC-32, so
// that any damage or truncation is noticed on reading (layout in docs/data-formats.md).
constexpr uint32_t kPrefsFormatVersion = 1;

std::string EncodePrefs(const PrefsTable& table);

// Reads a saved store. On success fills `table` and returns true; otherwise leaves `table` as it
// was and says in `problem` what is wrong with the bytes ("truncated: 40 of 120 bytes", ...).
bool DecodePrefs(std::string_view bytes, PrefsTable& table, std::string& problem);

}  // namespace engine
