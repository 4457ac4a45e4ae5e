#pragma once

#include <SDL2/SDL_rect.h>

#include <memory>
#include <vector>

#include "platform/sdl/SdlPtr.h"

namespace sdl {

class SubBufferCopy;

// Where the frames are drawn and how they reach the window, chosen by what the renderer is.
// The picture stays from frame to frame, so that a frame need only draw again the areas that
// changed:
// - SDL's software renderer draws straight into the window's own surface, and only the changed
//   areas are pushed onto the screen;
// - OpenGL renderers draw into a texture of the window's size (drawing there rather than on the
//   window itself also decides on which side of an edge a pixel centre exactly on it falls, so
//   both ways below show the same pixels). Software OpenGL (llvmpipe, as under a virtual
//   display) then copies only the changed areas into its back buffer, which is never swapped,
//   and from there onto the window;
// - any other renderer (a graphics card, the browser's WebGL) copies the texture whole onto the
//   window and presents it: a presented back buffer holds nothing certain, and copying a texture
//   costs a graphics card next to nothing.
// A renderer without render targets draws every changed frame whole and presents it.
class WindowPicture {
 public:
  // Asks software OpenGL (should the renderer turn out to be that) to fill pixels on the
  // drawing thread: a frame draws only its changed areas, some thousands of pixels, and waking a
  // rasteriser thread per core for them costs more than filling them. Called before the
  // renderer is made; a choice of the user's own (LP_NUM_THREADS) is kept.
  static void FillOnTheDrawingThread();
  WindowPicture(SDL_Window* window, SDL_Renderer* renderer);
  ~WindowPicture();
  WindowPicture(const WindowPicture&) = delete;
  WindowPicture& operator=(const WindowPicture&) = delete;

  // Points the renderer at the picture before a frame is drawn. False when the picture holds
  // nothing that can be used (it is new, the window's size changed, or none is kept): the
  // frame must then be drawn whole.
  bool Begin();
  // Shows the frame just drawn, of which only `areas` changed; all of it when `whole`.
  void Show(const std::vector<SDL_Rect>& areas, bool whole);
  // Puts the picture shown where SDL_RenderReadPixels reads it. False when none is kept: the
  // frame must be drawn again to be read.
  bool MakeReadable();

  // How the picture reaches the window, for the log.
  const char* way() const;
  // Pixels of the window that the last frame shown pushed onto the screen, and all frames.
  long long pixelsShown() const { return pixelsShown_; }
  long long allPixelsShown() const { return allPixelsShown_; }

 private:
  enum class Way { SoftwareSurface, BackBuffer, Canvas, Whole };
  // Whether the output still has the size the picture was drawn at; notes the new one if not.
  bool SameSize();
  bool KeepCanvas();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Way way_ = Way::Whole;
  std::unique_ptr<SubBufferCopy> subBuffer_;
  SdlPtr<SDL_Texture> canvas_;
  int width_ = 0, height_ = 0;
  long long pixelsShown_ = 0;
  long long allPixelsShown_ = 0;
};

}  // namespace sdl
