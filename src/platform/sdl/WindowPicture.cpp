/*
 * Keeps the window's picture between frames, where the renderer allows it, so that only changed
 * areas need to reach the screen. The constructor chooses the way; for each frame Begin points
 * drawing at the kept picture and tells whether it survived, then Show brings it to the window.
 * Begin must come first, since it records the output size and makes the canvas that Show relies
 * on. If the canvas cannot be made, frames are drawn whole from then on.
 */
#include "platform/sdl/WindowPicture.h"

#include <SDL.h>

#include <cstring>
#include <span>
#include <string>

#include "engine/Log.h"
#include "platform/sdl/SubBufferCopy.h"

namespace sdl {
namespace {

// glGetString's name for the renderer's description (GL_RENDERER), spelled out so that no
// OpenGL header is needed.
constexpr unsigned kGlRenderer = 0x1F01;

// Whether the renderer's OpenGL context draws with the processor rather than a graphics card.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // glGetString needs a current context, so the driver is only asked when SDL's OpenGL renderer
  // has one.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::strcmp(info.name, "opengl") != 0 || !SDL_GL_GetCurrentContext())
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = get ? reinterpret_cast<const char*>(get(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (std::strstr(name, software)) return true;
  return false;
}

}  // namespace

// Zero threads make llvmpipe fill on the calling thread. It reads the variable as it starts, so
// this must run before the renderer is created; the last 0 leaves a value already set in the
// environment alone.
void WindowPicture::FillOnTheDrawingThread() { SDL_setenv("LP_NUM_THREADS", "0", 0); }

WindowPicture::WindowPicture(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  if (info.flags & SDL_RENDERER_SOFTWARE)
    way_ = Way::SoftwareSurface;
  else if (DrawsInSoftware(renderer_) && (subBuffer_ = SubBufferCopy::For(window_)))
    way_ = Way::BackBuffer;
  else if (SDL_RenderTargetSupported(renderer_))
    way_ = Way::Canvas;
}

WindowPicture::~WindowPicture() = default;

const char* WindowPicture::way() const {
  switch (way_) {
    case Way::SoftwareSurface:
      return "drawn on the window's surface, the changed areas pushed onto the screen";
    case Way::BackBuffer:
      return "kept in a texture, the changed areas copied through the back buffer onto the window";
    case Way::Canvas:
      return "kept in a texture, copied onto the window";
    case Way::Whole:
      return "every changed frame drawn whole";
  }
  return "";
}

// Also stores the new size, so a resize is reported once: going from 450 to 500 wide gives false,
// the next call true.
bool WindowPicture::SameSize() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  bool same = width == width_ && height == height_;
  width_ = width;
  height_ = height;
  return same;
}

bool WindowPicture::Begin() {
  switch (way_) {
    case Way::SoftwareSurface:
      return SameSize();
    case Way::BackBuffer:
    case Way::Canvas: {
      bool kept = KeepCanvas();
      // If the canvas could not be made this is null, which directs drawing to the window itself.
      SDL_SetRenderTarget(renderer_, canvas_.get());
      return kept;
    }
    case Way::Whole:
      break;
  }
  return false;
}

bool WindowPicture::KeepCanvas() {
  // SameSize comes first because it must run even without a canvas: the texture below takes its
  // size from it.
  if (SameSize() && canvas_) return true;
  canvas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  width_, height_));
  if (canvas_) {
    // Copied onto the window pixel for pixel, as it is.
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest);
  } else {
    way_ = Way::Whole;
    engine::Log::Info(std::string("no picture of our own to keep (") + SDL_GetError() +
                      "): every changed frame is drawn whole");
  }
  return false;
}

void WindowPicture::Show(const std::vector<SDL_Rect>& areas, bool whole) {
  const SDL_Rect everything{0, 0, width_, height_};
  // The other two ways end in SDL_RenderPresent, which shows the full output, so they count all
  // its pixels whatever the areas.
  bool inPart = !whole && (way_ == Way::SoftwareSurface || way_ == Way::BackBuffer);
  std::span<const SDL_Rect> shown =
      inPart ? std::span<const SDL_Rect>(areas) : std::span<const SDL_Rect>(&everything, 1);
  pixelsShown_ = 0;
  for (const SDL_Rect& area : shown) pixelsShown_ += static_cast<long long>(area.w) * area.h;
  allPixelsShown_ += pixelsShown_;
  switch (way_) {
    case Way::SoftwareSurface:
      // SDL queues drawing commands; they must reach the surface before its pixels are pushed.
      SDL_RenderFlush(renderer_);
      SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
      break;
    case Way::BackBuffer:
      SDL_SetRenderTarget(renderer_, nullptr);
      for (const SDL_Rect& area : shown) SDL_RenderCopy(renderer_, canvas_.get(), &area, &area);
      // The sub-buffer copy goes around SDL's queue, so the copies above must be carried out
      // first.
      SDL_RenderFlush(renderer_);
      for (const SDL_Rect& area : shown) subBuffer_->Copy(area, height_);
      break;
    case Way::Canvas:
      MakeReadable();
      SDL_RenderPresent(renderer_);
      break;
    case Way::Whole:
      SDL_RenderPresent(renderer_);
      break;
  }
}

// Makes the window the render target with the picture in it. The back buffer already holds it from
// Show's copies, while a canvas is copied over in full; false means no picture is kept.
bool WindowPicture::MakeReadable() {
  if (way_ == Way::Whole) return false;
  SDL_SetRenderTarget(renderer_, nullptr);
  if (way_ == Way::Canvas) SDL_RenderCopy(renderer_, canvas_.get(), nullptr, nullptr);
  return true;
}

}  // namespace sdl
