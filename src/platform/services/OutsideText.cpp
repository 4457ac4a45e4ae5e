#include "platform/services/OutsideText.h"

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"

namespace OutsideText {
namespace {

// The text with every byte sequence that is not UTF-8 replaced by U+FFFD and every control
// character written as an escape (\n, \x1b), the rest as it is.
std::string Printable(std::string_view text) {
  std::string valid = engine::ParseJson(engine::JsonText(std::string(text))).get<std::string>();
  std::string printable;
  for (char c : valid) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      printable += "\\n";
    } else if (c == '\r') {
      printable += "\\r";
    } else if (c == '\t') {
      printable += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      constexpr char kHex[] = "0123456789abcdef";
      printable += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    } else {
      printable += c;
    }
  }
  return printable;
}

// Cuts at a character boundary, so that the cut text is still UTF-8.
std::string Cut(std::string text, size_t mostBytes) {
  if (text.size() <= mostBytes) return text;
  std::string whole = std::to_string(text.size());
  size_t end = mostBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text + "... (" + std::to_string(end) + " of " + whole + " bytes)";
}

}  // namespace

std::string ForLog(std::string_view text, size_t mostBytes) {
  return Cut(Printable(text), mostBytes);
}

std::string ForLog(const std::map<std::string, std::string>& data, size_t mostBytes) {
  return Cut(engine::JsonText(data), mostBytes);
}

}  // namespace OutsideText
