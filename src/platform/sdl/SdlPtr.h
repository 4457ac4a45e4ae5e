#pragma once

#include <memory>

// Owning pointers for the SDL objects the desktop backend keeps, so that every texture and font
// is freed exactly once and in the right order (sounds: SdlAudio). The SDL types are only declared
// here: headers outside this folder never see SDL itself.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace sdl {

struct SdlDeleter {
  void operator()(SDL_Window* window) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(TTF_Font* font) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace sdl
