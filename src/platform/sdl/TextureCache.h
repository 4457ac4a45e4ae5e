#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "platform/sdl/SdlPtr.h"

namespace sdl {

// Pictures decoded ahead of their first drawing, by path. Decoded pixels, unlike textures, may
// be made on any thread.
using DecodedPictures = std::map<std::string, SdlPtr<SDL_Surface>, std::less<>>;

// Decodes the PNGs of `files`, leaving out those that cannot be read: drawing one of them reads
// it again and reports why it failed, as with any picture not decoded ahead.
DecodedPictures DecodePictures(const std::vector<std::filesystem::path>& files);

// The game's pictures as textures of the window's renderer, each PNG read once.
class TextureCache {
 public:
  // `decoded` pictures are made textures when first drawn, without being read again.
  explicit TextureCache(SDL_Renderer* renderer, DecodedPictures decoded = {})
      : renderer_(renderer), decoded_(std::move(decoded)) {}

  // The texture of `info`, loaded on first use. Null when its PNG is missing or broken: that is
  // logged once, and the picture is simply not drawn.
  SDL_Texture* Get(const engine::TextureInfo& info);

 private:
  // The decoded pixels of `path`, taken from those decoded ahead, else read now.
  SdlPtr<SDL_Surface> Decode(const std::string& path);

  SDL_Renderer* renderer_;
  DecodedPictures decoded_;                                           // those not drawn yet
  std::map<std::string, SdlPtr<SDL_Texture>, std::less<>> textures_;  // by path; null = failed
};

}  // namespace sdl
