#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// Adds confetti to the effect that carries it, once, as the effect starts.
class levelupEffect : public engine::Behaviour<levelupEffect> {
 public:
  engine::Ref<engine::GameObject> confetti;  // configured template

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
};
