/*
 * Wraps the JSON library's parser and writer, with parse errors reported as a discarded value
 * instead of an exception.
 */
#include "engine/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::json ParseJson(std::string_view text, bool comments) {
  return nlohmann::json::parse(text.begin(), text.end(), nullptr, false, comments);
}

nlohmann::json ParseJson(std::istream& in, bool comments) {
  return nlohmann::json::parse(in, nullptr, false, comments);
}

std::string JsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsUtf8(std::string_view text) {
  try {
    // With its default error handler, dump throws type_error on invalid UTF-8, which makes it the
    // test here.
    nlohmann::json(text).dump();
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
  return true;
}

}  // namespace engine
