/*
 * Splits script lines into arguments and turns duration text into seconds. ParsePlayTime relies on
 * ParseDuration for the number and adds the upper limit. Bad input comes back as nullopt, and a
 * caller that wants no reason may pass a null problem.
 */
#include "app/ScriptText.h"

#include <cmath>
#include <cstdlib>

namespace ScriptText {

std::optional<std::vector<std::string>> Tokenize(std::string_view line, std::string* problem) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Checked where a token starts, so a#b stays one argument while a #b leaves just a.
    if (c == '#') break;
    std::string token;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
          token += '"';
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          token += line[i++];
        }
      }
      if (!closed) {
        if (problem) *problem = "unclosed double quote";
        return std::nullopt;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        token += line[i++];
    }
    // An empty pair of quotes also lands here, which is how a script passes an empty argument.
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::optional<double> ParseDuration(std::string_view text) {
  // "ms" must come before "s": otherwise 500ms would lose its "s" first, and the 500m left over
  // would be refused as a number.
  static const struct {
    const char* suffix;
    double seconds;
  } kUnits[] = {{"ms", 0.001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
  double factor = 1;
  std::string_view number = text;
  for (const auto& unit : kUnits) {
    std::string_view suffix(unit.suffix);
    // The strict comparison leaves at least one character before the suffix, so a bare "s" stays
    // whole and fails the digit check.
    if (number.size() > suffix.size() && number.substr(number.size() - suffix.size()) == suffix) {
      number.remove_suffix(suffix.size());
      factor = unit.seconds;
      break;
    }
  }
  std::string digits(number);
  // strtod would also accept signs, exponents, hex and "inf"; letting in digits and dots alone
  // keeps those out.
  if (digits.empty() || digits.find_first_not_of("0123456789.") != std::string::npos)
    return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(digits.c_str(), &end);
  // A number of 300 digits is finite, but not once it is counted in seconds.
  double seconds = value * factor;
  // With 1.2.3 strtod stops at the second dot, so end falls short of the text and the value is
  // refused.
  if (end != digits.c_str() + digits.size() || !std::isfinite(seconds)) return std::nullopt;
  return seconds;
}

std::optional<double> ParsePlayTime(std::string_view text, std::string* problem) {
  auto seconds = ParseDuration(text);
  if (!seconds) {
    if (problem) *problem = "bad duration " + std::string(text) + " (examples: 2.5s, 95m, 3h, 2d)";
    return std::nullopt;
  }
  if (*seconds > kLongestPlay) {
    if (problem)
      *problem = "duration " + std::string(text) + " is longer than " +
                 std::to_string(static_cast<int>(kLongestPlay / 86400)) +
                 "d, the most one command runs";
    return std::nullopt;
  }
  return seconds;
}

}  // namespace ScriptText
