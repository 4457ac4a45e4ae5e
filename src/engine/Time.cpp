/*
 * Caps a frame's real seconds, then scales them, while unscaled time keeps the full stall.
 */
#include "engine/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realSeconds) {
  unscaledDeltaTime = std::max(0.f, realSeconds);
  deltaTime = std::min(unscaledDeltaTime, maximumDeltaTime) * timeScale;
  time += deltaTime;
  unscaledTime += unscaledDeltaTime;
  ++frameCount;
}

}  // namespace engine
