#pragma once

#include <string>
#include <string_view>

namespace engine {

// Font metrics for laying out text. The desktop backend measures with the real font; the
// headless backend estimates (ApproxTextMeasurer) so layouts behave alike in tests.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Height of one line of `font` at pixel `size`, in font pixels.
  virtual float LineHeight(const std::string& font, int size) = 0;
  // Width of a run of UTF-8 text, in font pixels.
  virtual float Width(const std::string& font, int size, std::string_view text) = 0;
};

// Wide (CJK) characters one em, narrow ones 0.55 em; lines 1.3 em.
class ApproxTextMeasurer : public TextMeasurer {
 public:
  float LineHeight(const std::string& font, int size) override;
  float Width(const std::string& font, int size, std::string_view text) override;
};

// Decodes one UTF-8 code point at `pos` and advances it; malformed bytes yield U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& pos);

}  // namespace engine
