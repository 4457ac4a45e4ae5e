#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace sdl {

// The desktop backend's tests run as on a build machine: no display, no sound device.
inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// While it lives, fontconfig knows no fonts at all (a configuration of its own in `folder`).
class NoInstalledFonts {
 public:
  explicit NoInstalledFonts(const std::filesystem::path& folder) {
    std::ofstream(folder / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    if (const char* value = getenv("FONTCONFIG_FILE")) previous_ = value;
    setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
  }
  ~NoInstalledFonts() {
    if (previous_)
      setenv("FONTCONFIG_FILE", previous_->c_str(), 1);
    else
      unsetenv("FONTCONFIG_FILE");
  }
  NoInstalledFonts(const NoInstalledFonts&) = delete;
  NoInstalledFonts& operator=(const NoInstalledFonts&) = delete;

 private:
  std::optional<std::string> previous_;
};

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

// How many pixels two PNGs of the same size differ in; -1 when they cannot be compared.
inline long PixelsDiffering(const std::filesystem::path& a, const std::filesystem::path& b) {
  SDL_Surface* loaded[] = {IMG_Load(a.c_str()), IMG_Load(b.c_str())};
  SDL_Surface* rgb[2] = {};
  for (int i = 0; i < 2; ++i) {
    if (loaded[i]) rgb[i] = SDL_ConvertSurfaceFormat(loaded[i], SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded[i]);
  }
  long differing = -1;
  if (rgb[0] && rgb[1] && rgb[0]->w == rgb[1]->w && rgb[0]->h == rgb[1]->h) {
    differing = 0;
    for (int y = 0; y < rgb[0]->h; ++y) {
      const auto* p = static_cast<const Uint8*>(rgb[0]->pixels) + y * rgb[0]->pitch;
      const auto* q = static_cast<const Uint8*>(rgb[1]->pixels) + y * rgb[1]->pitch;
      for (int x = 0; x < rgb[0]->w * 3; x += 3)
        differing += p[x] != q[x] || p[x + 1] != q[x + 1] || p[x + 2] != q[x + 2];
    }
  }
  SDL_FreeSurface(rgb[0]);
  SDL_FreeSurface(rgb[1]);
  return differing;
}

}  // namespace sdl
