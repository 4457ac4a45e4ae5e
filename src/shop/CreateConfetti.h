#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// A confetti burst: a hundred pieces thrown up around the middle of the screen at once, then
// the burst is gone.
class CreateConfetti : public engine::Behaviour<CreateConfetti> {
 public:
  static constexpr int kPieces = 100;

  engine::Ref<engine::GameObject> confettiObj;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
};
