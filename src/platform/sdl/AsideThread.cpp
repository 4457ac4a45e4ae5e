#include "platform/sdl/AsideThread.h"

#include <system_error>

namespace sdl {

std::jthread RunAside(const std::function<void()>& job) {
#ifndef __EMSCRIPTEN__
  try {
    return std::jthread(job);
  } catch (const std::system_error&) {
    // No thread to be had: the job runs at once below.
  }
#endif
  job();
  return {};
}

}  // namespace sdl
