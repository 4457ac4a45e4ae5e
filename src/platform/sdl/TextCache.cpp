/*
 * Turns lines of text into textures on request and remembers them by face, size and text. Get
 * looks in the cache first; on a miss Render draws the line through SDL_ttf and the result goes
 * into the cache, whether it worked or not.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"

namespace sdl {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t budgetBytes)
    : renderer_(renderer), fonts_(fonts), cache_(budgetBytes) {}

const TextImage* TextCache::Get(FontFace face, int pixelSize, const std::string& text) {
  if (text.empty() || pixelSize < 1) return nullptr;
  Key key{face, pixelSize, text};
  const TextImage* image = cache_.Find(key);
  if (!image) {
    // Each pixel costs four bytes: a 200 by 30 line of 12 bytes costs 200 * 30 * 4 + 12 = 24012. A
    // failed line keeps its size of 0 by 0.
    TextImage rendered = Render(face, pixelSize, text);
    // A failed line is kept too (at the cost of its key), so it is not retried every frame.
    size_t cost = static_cast<size_t>(rendered.width) * static_cast<size_t>(rendered.height) * 4 +
                  text.size();
    image = &cache_.Insert(std::move(key), std::move(rendered), cost);
  }
  // A remembered failure has no texture and gives null here, as it did the first time.
  return image->texture ? image : nullptr;
}

TextImage TextCache::Render(FontFace face, int pixelSize, const std::string& text) {
  TextImage image;
  TTF_Font* font = fonts_.Open(face, pixelSize);
  if (!font) return image;  // the library has said why
  SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
  if (surface) image.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!image.texture) {
    engine::Log::Error("cannot draw the text \"" + text + "\" at " + std::to_string(pixelSize) +
                       " px: " + (surface ? SDL_GetError() : TTF_GetError()));
    return image;
  }
  SDL_SetTextureBlendMode(image.texture.get(), SDL_BLENDMODE_BLEND);
  image.width = surface->w;
  image.height = surface->h;
  return image;
}

}  // namespace sdl
