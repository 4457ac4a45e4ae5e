#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Reports the app's opening to the analytics service (on "SkyhubAnalytics"), once, when it
// starts. It changes nothing in the game.
class SkyhubAnalytics : public engine::Behaviour<SkyhubAnalytics> {
 public:
  static constexpr const char* kObjectName = "SkyhubAnalytics";

  void Configure(engine::Config&, engine::SceneLinks&) {}

  void Start() override;
};
