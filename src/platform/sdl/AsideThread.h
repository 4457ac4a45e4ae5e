#pragma once

#include <functional>
#include <thread>

namespace sdl {

// Runs `job` on a helper thread and returns it, to be joined before the job's results are used.
// In the browser, which offers the game no threads, and wherever no thread can be had, the job
// runs at once and the thread returned is not joinable.
std::jthread RunAside(const std::function<void()>& job);

}  // namespace sdl
