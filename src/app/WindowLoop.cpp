/*
 * Runs the session's frames one after another on the calling thread, sleeping between them until
 * the time the pacer gives, and returns once the session stops running.
 */
#include "app/WindowLoop.h"

#include <thread>

#include "app/FramePacer.h"

void PlayInWindow(Session& session, std::function<void(float)> elapsed, std::shared_ptr<void>) {
  FramePacer pacer(FramePacer::Clock::now());
  while (session.running()) {
    float seconds = pacer.Begin(FramePacer::Clock::now());
    if (elapsed) elapsed(seconds);
    session.Frame(seconds, true);
    std::this_thread::sleep_until(pacer.Next(FramePacer::Clock::now(), session.inBackground()));
  }
}

std::shared_ptr<engine::FileOps> WindowSaveFiles() { return nullptr; }
