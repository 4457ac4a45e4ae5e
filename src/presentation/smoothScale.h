#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// A gentle pulse: the object's scale swings to `goal` and back, forever.
class smoothScale : public engine::Behaviour<smoothScale> {
 public:
  engine::Vec2 goal{1.1f, 1.1f};
  float duration = 0.5f;  // seconds of one swing

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
};
