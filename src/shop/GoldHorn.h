#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// A collectible coin: it bounces on the spot where it appeared, then homes in on the money
// counter ("coinGoal") and pays 25 when it gets there, or wherever it is after `limitTime`.
class GoldHorn : public engine::Behaviour<GoldHorn> {
 public:
  static constexpr const char* kGoalName = "coinGoal";
  static constexpr int kValue = 25;
  static constexpr int kCoinEffect = 20;

  engine::Ref<engine::GameObject> goal;
  bool canGetXP = true;
  float limitTime = 10;
  float moveSpeed = 150;
  engine::Vec3 movePower;
  float startJumpPower = 0;
  float boundNum = 0;
  float floorPositionY = 0;
  bool isUp = false;
  float newRotationY = 0;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
  void Update() override;

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void PayOut();
};
