/*
 * Walks a path through a JSON snapshot and compares values of the kind found there with an
 * operator given as text. Nothing is kept between calls. A failure comes back as an empty result
 * or false, and its explanation goes into `problem` only if the caller passed a string for it.
 */
#include "app/JsonPath.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/JsonText.h"

namespace JsonPath {

// Moves a pointer from node to node and copies only the value it ends on. For stock[0].foodID it
// steps to the key stock, then to element 0, skips the dot and steps to foodID. An empty path
// gives the whole root.
std::optional<nlohmann::json> Lookup(const nlohmann::json& root, std::string_view path,
                                     std::string* problem) {
  const nlohmann::json* node = &root;
  size_t i = 0;
  auto missing = [&](std::string what) -> std::optional<nlohmann::json> {
    if (problem) *problem = "no " + what + " in the snapshot";
    return std::nullopt;
  };
  while (i < path.size()) {
    // Dots are only skipped, so a doubled or trailing one changes nothing.
    if (path[i] == '.') {
      ++i;
      continue;
    }
    // Counts only as the last character and at the start of a segment: stock.# is a count, while
    // stock# looks for a key of that name.
    if (path[i] == '#' && i + 1 == path.size()) {
      if (!node->is_array() && !node->is_object())
        return missing("element count of " + std::string(path.substr(0, i)));
      return nlohmann::json(node->size());
    }
    if (path[i] == '[') {
      size_t close = path.find(']', i);
      if (close == std::string_view::npos) return missing("closing ] in " + std::string(path));
      std::string digits(path.substr(i + 1, close - i - 1));
      if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return missing("index " + digits);
      size_t index = 0;
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      // from_chars reports a number too large for size_t through ec, so an overflowing index ends
      // as missing instead of wrapping to a valid one.
      if (ec != std::errc() || end != digits.data() + digits.size() || !node->is_array() ||
          index >= node->size())
        return missing(std::string(path.substr(0, close + 1)));
      node = &(*node)[index];
      i = close + 1;
      continue;
    }
    size_t end = path.find_first_of(".[", i);
    if (end == std::string_view::npos) end = path.size();
    std::string key(path.substr(i, end - i));
    if (!node->is_object() || !node->contains(key))
      return missing(std::string(path.substr(0, end)));
    node = &(*node)[key];
    i = end;
  }
  return *node;
}

bool IsOperator(std::string_view op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" ||
         op == "contains";
}

// False without a `problem` text means a plain mismatch; with one, the comparison itself made no
// sense. Equality takes values of different kinds, so the text "1" against the number 1 is simply
// unequal.
bool Compare(const nlohmann::json& a, std::string_view op, const nlohmann::json& b,
             std::string* problem) {
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  // A list holding the value, or a text holding the text: the game may add to what is checked.
  if (op == "contains") {
    if (a.is_array()) return std::find(a.begin(), a.end(), b) != a.end();
    if (a.is_string() && b.is_string())
      return a.get<std::string>().find(b.get<std::string>()) != std::string::npos;
    if (problem) *problem = "contains wants a list or a text, not " + engine::JsonText(a);
    return false;
  }
  // Texts are ordered character by character, so "10" comes before "9".
  bool ordered = (a.is_number() && b.is_number()) || (a.is_string() && b.is_string());
  if (!ordered || !IsOperator(op)) {
    if (problem)
      *problem = IsOperator(op)
                     ? "cannot order " + engine::JsonText(a) + " and " + engine::JsonText(b)
                     : "unknown operator " + std::string(op);
    return false;
  }
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  // Only >= can be left here: the other operators have returned and unknown ones were refused
  // above.
  return a >= b;
}

}  // namespace JsonPath
