#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Runs the platform's busy indicator while the house advertisement loads.
class Indicator : public engine::Behaviour<Indicator> {
 public:
  bool _isShow = false;

  void Configure(engine::Config&, engine::SceneLinks&) {}
  void Start() override;
  void OnDestroy() override;
  // Stops the indicator if it runs.
  void Hide();
};
