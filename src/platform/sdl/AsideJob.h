#pragma once

#include <functional>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace sdl {

// A job run on a helper thread while the caller goes on, until Wait() or the end of the
// AsideJob. In the browser, which offers the game no threads, and wherever no thread can be
// had, the job runs at once, within the constructor.
class AsideJob {
 public:
  explicit AsideJob(const std::function<void()>& job);
  ~AsideJob() { Wait(); }
  AsideJob(const AsideJob&) = delete;
  AsideJob& operator=(const AsideJob&) = delete;

  // Returns once the job has ended: its results may be used from then on.
  void Wait();

 private:
#ifndef __EMSCRIPTEN__
  std::thread thread_;
#endif
};

}  // namespace sdl
