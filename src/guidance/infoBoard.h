#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// A sliding board: it glides to scene x = 70 in 1 s, stays `dispTime` seconds and goes.
class infoBoard : public engine::Behaviour<infoBoard> {
 public:
  static constexpr float kGoalX = 70;
  static constexpr float kSlideTime = 1;

  bool isFinish = false;  // arrived
  float dispTime = 2;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
};
