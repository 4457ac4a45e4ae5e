#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The coin burst, a present of a rewarded video: more coins the higher the shop level
// (from twice the level up to four times it, less one), scattered over the middle of the
// screen; they pay money but no shop experience. Then the burst is gone.
class MoneyCoinGenerate : public engine::Behaviour<MoneyCoinGenerate> {
 public:
  engine::Ref<engine::GameObject> createObj;
  int createMin = 2;  // coins per shop level, at least
  int createMax = 4;  // coins per shop level, fewer than

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
};
