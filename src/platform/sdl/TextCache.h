#pragma once

#include <cstddef>
#include <string>
#include <tuple>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlPtr.h"

namespace sdl {

// One rendered line of text: white letters on transparency, its size in pixels.
struct TextImage {
  SdlPtr<SDL_Texture> texture;  // null when the line cannot be rendered
  int width = 0;
  int height = 0;
};

// Lines of text rendered once and kept while they are in use, within a memory budget. Lines are
// rendered white and tinted when drawn, so a colour fade does not fill the cache with copies.
class TextCache {
 public:
  static constexpr size_t kDefaultBudgetBytes = 8u << 20;

  TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t budgetBytes = kDefaultBudgetBytes);

  // The line in `face` at `pixelSize`; null for an empty line or one that cannot be rendered
  // (logged when first met). Valid until the next call to Get.
  const TextImage* Get(FontFace face, int pixelSize, const std::string& text);

  // Bytes of pixels held now; stays within the budget but for the newest line.
  size_t bytes() const { return cache_.cost(); }

 private:
  struct Key {
    FontFace face;
    int size;
    std::string text;
    bool operator<(const Key& other) const {
      return std::tie(face, size, text) < std::tie(other.face, other.size, other.text);
    }
  };
  TextImage Render(FontFace face, int pixelSize, const std::string& text);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  LruCache<Key, TextImage> cache_;
};

}  // namespace sdl
