#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace sdl {

SDL_Texture* TextureCache::Get(const engine::TextureInfo& info) {
  // The path's own string, not a copy of it: this runs for every picture of every frame.
  const std::string& path = info.path.native();
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second.get();

  SdlPtr<SDL_Texture> texture;
  SdlPtr<SDL_Surface> surface(IMG_Load(path.c_str()));
  if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (texture) {
    // Pictures are drawn smaller or larger than their pixels as the window is resized.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  } else {
    engine::Log::Error("cannot load texture " + info.name + " from " + path + ": " +
                       SDL_GetError());
  }
  return textures_.emplace(path, std::move(texture)).first->second.get();
}

}  // namespace sdl
