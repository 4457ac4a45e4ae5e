#pragma once

#include <chrono>

// Keeps the desktop window's frames 30 a second. Every frame steps the game by the real time
// since the one before, so the game keeps time whatever the drawing costs: a frame that ran late
// steps that much more, and the frames after it keep to the same beat instead of drifting. While
// the window is minimised only its events are looked at, a few times a second. Whether a frame
// is drawn is the backend's business: it draws every one whose picture changed.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kFramesPerSecond = 30;
  static constexpr int kBackgroundFramesPerSecond = 5;

  explicit FramePacer(Clock::time_point start) : last_(start), due_(start) {}

  // A frame begins at `now`: the seconds it steps the game by.
  float Begin(Clock::time_point now);
  // The frame that began last is done: when the next one is due.
  Clock::time_point Next(Clock::time_point now, bool inBackground);

 private:
  Clock::time_point last_;  // when the last frame began
  Clock::time_point due_;   // when the last frame was due
};
