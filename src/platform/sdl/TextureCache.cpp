#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace sdl {

DecodedPictures DecodePictures(const std::vector<std::filesystem::path>& files) {
  DecodedPictures decoded;
  for (const std::filesystem::path& file : files)
    if (SdlPtr<SDL_Surface> surface{IMG_Load(file.c_str())})
      decoded.insert_or_assign(file.native(), std::move(surface));
  return decoded;
}

SdlPtr<SDL_Surface> TextureCache::Decode(const std::string& path) {
  auto it = decoded_.find(path);
  if (it == decoded_.end()) return SdlPtr<SDL_Surface>(IMG_Load(path.c_str()));
  SdlPtr<SDL_Surface> surface = std::move(it->second);
  decoded_.erase(it);
  return surface;
}

SDL_Texture* TextureCache::Get(const engine::TextureInfo& info) {
  // The path's own string, not a copy of it: this runs for every picture of every frame.
  const std::string& path = info.path.native();
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second.get();

  SdlPtr<SDL_Texture> texture;
  SdlPtr<SDL_Surface> surface = Decode(path);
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
