#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class Image;
class SceneLinks;
}  // namespace engine

// A blinking prompt: the image shows for 3 s, hides for 0.5 s, and so on.
class TapStartMove : public engine::Behaviour<TapStartMove> {
 public:
  static constexpr float kShown = 3.0f;
  static constexpr float kCycle = 3.5f;

  float moveTime = 0;
  engine::Ref<engine::Image> image;  // the image on this object when not configured

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  void Update() override;
};
