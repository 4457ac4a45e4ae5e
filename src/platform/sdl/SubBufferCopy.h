#pragma once

#include <SDL2/SDL_rect.h>

#include <memory>

struct SDL_Window;

namespace sdl {

// Copies rectangles of an OpenGL window's back buffer onto the window without swapping, where
// the driver offers it (GLX_MESA_copy_sub_buffer under X11). The back buffer then keeps its
// picture from one frame to the next, and only what changed reaches the screen.
class SubBufferCopy {
 public:
  // The copier for `window`, whose renderer's OpenGL context is current; null when the window
  // is not an X11 one or its driver cannot copy parts of the back buffer.
  static std::unique_ptr<SubBufferCopy> For(SDL_Window* window);

  // Copies `area` (output pixels, origin at the top left) of a back buffer `outputHeight`
  // pixels high onto the window.
  void Copy(const SDL_Rect& area, int outputHeight) const;

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                int height);
  SubBufferCopy(CopyFunction copy, void* display, unsigned long drawable)
      : copy_(copy), display_(display), drawable_(drawable) {}

  CopyFunction copy_;
  void* display_;
  unsigned long drawable_;
};

}  // namespace sdl
