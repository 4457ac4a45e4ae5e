/*
 * Walks the text by code point, not byte, and joins the characters with newlines: "あ い" becomes あ,
 * an empty line, い.
 */
#include "story/VerticalWriting.h"

#include <string_view>

#include "engine/TextMeasurer.h"

std::string VerticalColumn(const std::string& line) {
  std::string column;
  for (size_t pos = 0; pos < line.size();) {
    size_t start = pos;
    engine::NextCodePoint(line, pos);
    std::string_view c(line.data() + start, pos - start);
    if (!column.empty()) column += '\n';
    if (c == "ー")
      column += "丨";
    else if (c != " " && c != "　")
      column += c;
  }
  return column;
}
