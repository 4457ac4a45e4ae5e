#pragma once

#include <cstdint>

namespace engine {

// Frame time. deltaTime is the scaled step of the current frame; timers and motion use it.
struct Time {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;          // scaled seconds since the world began
  double unscaledTime = 0;  // real seconds since the world began
  int64_t frameCount = 0;
  // A long stall (a breakpoint, a minimised window) never becomes one huge step.
  float maximumDeltaTime = 1.0f / 3.0f;
  int targetFrameRate = 30;
  bool vSync = false;

  void Advance(float realSeconds);
};

}  // namespace engine
