#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Keeps an object upright under a turned parent: when it starts, its rotation on screen is
// set to none.
class inverseRotate : public engine::Behaviour<inverseRotate> {
 public:
  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
};
