/*
 * Decodes UTF-8 one code point at a time and estimates a text's width from the result without
 * consulting a font: Width calls NextCodePoint until the position reaches the end of the text.
 */
#include "engine/TextMeasurer.h"

namespace engine {

char32_t NextCodePoint(std::string_view s, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = byte(pos);
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || pos + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
    ++pos;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char cc = byte(pos + static_cast<size_t>(i));
    if ((cc >> 6) != 2) {
      // Stops on the offending byte rather than past it, so a character that begins there is still
      // decoded by the next call.
      pos += static_cast<size_t>(i);
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  pos += static_cast<size_t>(extra) + 1;
  return cp;
}

float ApproxTextMeasurer::LineHeight(const std::string&, int size) { return 1.3f * size; }

float ApproxTextMeasurer::Width(const std::string&, int size, std::string_view text) {
  float width = 0;
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp = NextCodePoint(text, pos);
    width += (cp < 0x1100 || (cp >= 0xFF61 && cp <= 0xFFDC)) ? 0.55f * size : 1.0f * size;
  }
  return width;
}

}  // namespace engine
