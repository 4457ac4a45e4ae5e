#include "platform/sdl/SubBufferCopy.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(SDL_VIDEO_OPENGL_GLX)
#include <X11/Xlib.h>
#endif

namespace sdl {

std::unique_ptr<SubBufferCopy> SubBufferCopy::For(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(SDL_VIDEO_OPENGL_GLX)
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;
  using QueryExtensions = const char* (*)(Display*, int);
  auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* extensions =
      query ? query(wm.info.x11.display, DefaultScreen(wm.info.x11.display)) : nullptr;
  // The function is looked up by name whatever the driver offers: only the list says whether
  // it works.
  if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
  auto copy = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!copy) return nullptr;
  return std::unique_ptr<SubBufferCopy>(
      new SubBufferCopy(copy, wm.info.x11.display, wm.info.x11.window));
#else
  (void)window;
  return nullptr;
#endif
}

void SubBufferCopy::Copy(const SDL_Rect& area, int outputHeight) const {
  // OpenGL counts rows from the bottom.
  copy_(display_, drawable_, area.x, outputHeight - area.y - area.h, area.w, area.h);
}

}  // namespace sdl
