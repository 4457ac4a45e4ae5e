#include "platform/sdl/AsideJob.h"

#include <system_error>

namespace sdl {

AsideJob::AsideJob(const std::function<void()>& job) {
#ifndef __EMSCRIPTEN__
  try {
    thread_ = std::thread(job);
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
