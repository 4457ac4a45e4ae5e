#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Reads a swipe of the pointer (on "InputManager"): its user polls CheckSwipe every frame and
// learns, on the frame the pointer is released, which way it went.
class Swipe : public engine::Behaviour<Swipe> {
 public:
  static constexpr float swipeThreshold = 30;  // screen pixels

  engine::Vec2 touchStartPos;  // screen pixels, origin top-left
  engine::Vec2 touchEndPos;
  std::string Direction = "none";

  void Configure(engine::Config& config, engine::SceneLinks& links);
  // "up", "down", "left", "right" on the frame of a release after a long enough move along
  // mostly one axis; "none" otherwise.
  std::string CheckSwipe();
};
