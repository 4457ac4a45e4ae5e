/*
 * Compares the pointer's positions at press and release to name a swipe's direction. It must be
 * polled each frame, or a press or release is missed.
 */
#include "presentation/Swipe.h"

#include <cmath>

#include "engine/World.h"

void Swipe::Configure(engine::Config&, engine::SceneLinks&) {}

std::string Swipe::CheckSwipe() {
  Direction = "none";
  const engine::Input& input = world().input();
  if (input.GetPointerDown()) touchStartPos = input.pointerScreen();
  if (input.GetPointerUp()) {
    touchEndPos = input.pointerScreen();
    float dx = touchEndPos.x - touchStartPos.x;
    // Screen rows grow downwards; a swipe up is a move towards smaller rows.
    float dy = touchStartPos.y - touchEndPos.y;
    // The longer axis decides: dx 50 with dy -20 is "right". Equal lengths, or exactly 30 pixels,
    // give "none".
    if (std::fabs(dx) > std::fabs(dy)) {
      if (dx > swipeThreshold)
        Direction = "right";
      else if (dx < -swipeThreshold)
        Direction = "left";
    } else if (std::fabs(dy) > std::fabs(dx)) {
      if (dy > swipeThreshold)
        Direction = "up";
      else if (dy < -swipeThreshold)
        Direction = "down";
    }
  }
  return Direction;
}
