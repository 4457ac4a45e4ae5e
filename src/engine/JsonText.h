#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// JSON text is read and written through these alone, so that one file compiles the JSON
// library's reader and writer: each file that did took seconds more to build.

// The value a JSON text holds, or a discarded value (`is_discarded()`) when it is not JSON.
// `comments` lets it hold // and /* */ comments, as the game's own scene files do.
nlohmann::json ParseJson(std::string_view text, bool comments = false);
nlohmann::json ParseJson(std::istream& in, bool comments = false);

// The value as one line of JSON; bytes that are not UTF-8 in its texts come out as U+FFFD.
std::string JsonText(const nlohmann::json& value);

// Whether a text is UTF-8, as every text in a JSON value must be to be written exactly.
bool IsUtf8(std::string_view text);

}  // namespace engine
