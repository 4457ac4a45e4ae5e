#include "platform/sdl/AsideJob.h"

#include <SDL_thread.h>

#include <system_error>

namespace sdl {

AsideJob::AsideJob(const std::function<void()>& job) {
#ifndef __EMSCRIPTEN__
  try {
    // SDL keeps data for each thread that calls it (the last error, for one), which it frees by
    // itself only for the threads it made.
    thread_ = std::thread([job] {
      job();
      SDL_TLSCleanup();
    });
    return;
  } catch (const std::system_error&) {
    // No thread to be had: the job runs at once below.
  }
#endif
  job();
}

void AsideJob::Wait() {
#ifndef __EMSCRIPTEN__
  if (thread_.joinable()) thread_.join();
#endif
}

}  // namespace sdl
