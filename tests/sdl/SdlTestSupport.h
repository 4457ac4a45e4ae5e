#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdlib.h>

#include <filesystem>

namespace sdl {

// The desktop backend's tests run as on a build machine: no display, no sound device.
inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The colour of one pixel of a PNG (black when the file cannot be read).
inline Rgb PixelOf(const std::filesystem::path& png, int x, int y) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return {};
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return {};
  const auto* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
  Rgb colour{p[0], p[1], p[2]};
  SDL_FreeSurface(rgb);
  return colour;
}

}  // namespace sdl
