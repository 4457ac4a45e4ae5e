#include "engine/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

template <class T>
T ReadBack(const char* text) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text, nullptr);
  else
    return std::strtod(text, nullptr);
}

template <class T>
std::string WholeNumber(T value) {
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::fabs(value)));
  return text;
}

// The shortest count of significant digits that reads back as `value`, then whichever of the
// plain and the exponent form is shorter (the plain one on a tie), as std::to_chars chooses.
template <class T>
std::string Shortest(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  constexpr int kMostDigits = std::is_same_v<T, float> ? 9 : 17;
  char exponentForm[48];
  int digits = 1;
  for (; digits < kMostDigits; ++digits) {
    std::snprintf(exponentForm, sizeof exponentForm, "%.*e", digits - 1,
                  static_cast<double>(value));
    if (ReadBack<T>(exponentForm) == value) break;
  }
  std::snprintf(exponentForm, sizeof exponentForm, "%.*e", digits - 1, static_cast<double>(value));
  std::string scientific = exponentForm;
  // The plain form of the same digits.
  bool negative = scientific[0] == '-';
  size_t e = scientific.find('e');
  int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string mantissa;
  for (size_t i = negative ? 1 : 0; i < e; ++i)
    if (scientific[i] != '.') mantissa += scientific[i];
  std::string plain;
  if (exponent < 0)
    plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
  else if (exponent + 1 >= digits)
    plain = WholeNumber(value);  // every digit of a whole number, as std::to_chars writes it
  else
    plain = mantissa.substr(0, static_cast<size_t>(exponent + 1)) + "." +
            mantissa.substr(static_cast<size_t>(exponent + 1));
  if (negative) plain = "-" + plain;
  return plain.size() <= scientific.size() ? plain : scientific;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  size_t start = text[0] == '-' ? 1 : 0;
  // What strtod takes and std::from_chars does not: blanks, a sign of its own, hexadecimal.
  if (start == text.size() || text[start] == '+' || text[start] == '-' ||
      std::isspace(static_cast<unsigned char>(text[start])))
    return std::nullopt;
  if (text.size() > start + 1 && text[start] == '0' &&
      (text[start + 1] == 'x' || text[start + 1] == 'X'))
    return std::nullopt;
  std::string copy(text);
  char* end = nullptr;
  errno = 0;
  T value = std::is_same_v<T, float> ? std::strtof(copy.c_str(), &end)
                                     : static_cast<T>(std::strtod(copy.c_str(), &end));
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  // Too large, or so small that nothing of it is left.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
  return value;
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace engine
