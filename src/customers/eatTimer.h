#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The gauge above an eating customer: how much of everything served has been eaten. The bar
// grows from its left end.
class eatTimer : public engine::Behaviour<eatTimer> {
 public:
  static constexpr float gaugeLength = 41;
  static constexpr float kGaugeHeight = 7;

  float eatTime = 0;
  float eatFinishTime = 0;
  bool isEating = true;
  engine::Ref<engine::GameObject> gauge;  // the bar

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;

  void AddFinishTime(float t);
  void AddEatTime(float t);
  float GetEatTime() const { return eatTime; }
  float GetEatFinishTime() const { return eatFinishTime; }
  // Restored values, shown at the next change.
  void loadTime(float a, float b);

 private:
  void Redraw();
};
