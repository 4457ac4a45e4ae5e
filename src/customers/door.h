#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// One of the diner's two sliding doors ("BG_02" on side A, "BG_04" on side B). "Open" and
// "Close" slide it towards its open or closed position, fast at first and slower as it
// arrives, rattling a little on its rail; a new command turns it back at once.
class door : public engine::Behaviour<door> {
 public:
  static constexpr const char* kSideA = "BG_02";
  static constexpr const char* kSideB = "BG_04";
  static constexpr const char* kOpen = "Open";
  static constexpr const char* kClose = "Close";
  // Within this distance of its target the door snaps onto it.
  static constexpr float arriveDistance = 2.5f;
  static constexpr float shakeInterval = 0.1f;
  static constexpr float shakeDegrees = 1;

  engine::Vec3 startPosition;  // closed
  engine::Vec3 goalPosition;   // open
  float duration = 2;
  bool isOpen = false;   // opening
  bool isClose = false;  // closing
  float rotationZ = 0;
  float rotationCount = 0;
  float moveSpeed = 0;
  float moveTime = 1;
  float rotationMoveCount = 0;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;

  void Open();
  void Close();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void Command(bool open);
  void MoveTowards(engine::Vec3 target, float minTime, float maxTime);
};
