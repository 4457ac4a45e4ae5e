#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// Text that came from outside the game (a push message, an attribution answer), made safe for
// one log line: control characters escaped (no line break can forge another line), bytes that
// are not UTF-8 replaced, and at most `mostBytes` of it, the rest marked as cut.
namespace OutsideText {

inline constexpr size_t kMostLogBytes = 2000;

std::string ForLog(std::string_view text, size_t mostBytes = kMostLogBytes);
// A data map as {"key": "value", ...}, likewise safe.
std::string ForLog(const std::map<std::string, std::string>& data,
                   size_t mostBytes = kMostLogBytes);

}  // namespace OutsideText
