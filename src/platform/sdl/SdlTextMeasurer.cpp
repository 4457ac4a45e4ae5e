/*
 * Measures text with the same library face and size it is asked for, falling back to the estimate
 * when the font does not open or SDL_ttf fails.
 */
#include "platform/sdl/SdlTextMeasurer.h"

#include <SDL_ttf.h>

#include "platform/sdl/FontLibrary.h"

namespace sdl {

float SdlTextMeasurer::LineHeight(const std::string& font, int size) {
  if (size < 1) return 0;
  TTF_Font* ttf = fonts_.Open(fonts_.FaceFor(font), size);
  return ttf ? static_cast<float>(TTF_FontLineSkip(ttf)) : estimate_.LineHeight(font, size);
}

float SdlTextMeasurer::Width(const std::string& font, int size, std::string_view text) {
  if (size < 1 || text.empty()) return 0;
  TTF_Font* ttf = fonts_.Open(fonts_.FaceFor(font), size);
  int width = 0;
  // A string_view need not end in a null, which SDL_ttf expects, hence the copy.
  if (!ttf || TTF_SizeUTF8(ttf, std::string(text).c_str(), &width, nullptr) != 0)
    return estimate_.Width(font, size, text);
  return static_cast<float>(width);
}

}  // namespace sdl
