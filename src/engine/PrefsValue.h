#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// One value of the preference store: a 32-bit integer, a 32-bit float or a UTF-8 text.
using PrefsValue = std::variant<int32_t, float, std::string>;
// The whole store, ordered by key so that a saved file always lists keys the same way.
using PrefsTable = std::map<std::string, PrefsValue, std::less<>>;

}  // namespace engine
