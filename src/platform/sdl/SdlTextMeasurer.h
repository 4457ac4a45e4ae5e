#pragma once

#include "engine/TextMeasurer.h"

namespace sdl {

class FontLibrary;

// Measures text with the fonts the window draws it in, so that layouts fit what is shown.
class SdlTextMeasurer : public engine::TextMeasurer {
 public:
  explicit SdlTextMeasurer(FontLibrary& fonts) : fonts_(fonts) {}

  float LineHeight(const std::string& font, int size) override;
  float Width(const std::string& font, int size, std::string_view text) override;

 private:
  FontLibrary& fonts_;
  // For a size the font cannot be opened at (logged by the library): layouts still get sizes.
  engine::ApproxTextMeasurer estimate_;
};

}  // namespace sdl
