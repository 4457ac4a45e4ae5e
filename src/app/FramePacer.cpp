#include "app/FramePacer.h"

float FramePacer::Begin(Clock::time_point now) {
  float seconds = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return seconds;
}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now, bool inBackground) {
  const auto spacing = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
      1.0 / (inBackground ? kBackgroundFramesPerSecond : kFramesPerSecond)));
  due_ += spacing;
  // A frame later than a whole beat is not made up for by frames in a rush: the beat starts anew.
  if (due_ < now) due_ = now;
  return due_;
}
