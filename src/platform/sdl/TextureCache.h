#pragma once

#include <map>
#include <string>

#include "engine/Resources.h"
#include "platform/sdl/SdlPtr.h"

namespace sdl {

// The game's pictures as textures of the window's renderer, each PNG read once.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The texture of `info`, loaded on first use. Null when its PNG is missing or broken: that is
  // logged once, and the picture is simply not drawn.
  SDL_Texture* Get(const engine::TextureInfo& info);

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, SdlPtr<SDL_Texture>, std::less<>> textures_;  // by path; null = failed
};

}  // namespace sdl
