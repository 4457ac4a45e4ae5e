#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Numbers to text and back, the same on every standard library (the browser build's has no
// floating-point std::to_chars or std::from_chars).

// The shortest text that reads back as exactly `value`, as std::to_chars writes it: plain digits
// where they are no longer than the exponent form ("100", "0.1", "1e+20"), "inf", "nan".
std::string ShortestText(float value);
std::string ShortestText(double value);

// The number that all of `text` spells, as std::from_chars reads it: no blanks, no leading '+',
// no hexadecimal; nothing when the text is not a number or the number does not fit the type.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Either kind of number, for code written once for integers and floats.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  if constexpr (std::is_same_v<T, float>) {
    return ParseFloat(text);
  } else if constexpr (std::is_same_v<T, double>) {
    return ParseDouble(text);
  } else {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
  }
}

template <class T>
std::string NumberText(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return ShortestText(value);
  } else {
    return std::to_string(value);
  }
}

}  // namespace engine
