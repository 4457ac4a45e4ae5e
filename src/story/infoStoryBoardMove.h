#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The banner of a newly opened chapter of the grandmother's story: it glides to its resting
// place, slowing as it arrives, rests, glides on to its exit place and goes. Its jingle plays
// one second after it appears. Unlike the notice banners it keeps moving while a story plays.
class infoStoryBoardMove : public engine::Behaviour<infoStoryBoardMove> {
 public:
  static constexpr float moveTime = 0.35f;
  static constexpr float waitTime = 0.6f;
  static constexpr float kArrived = 10;

  engine::Vec2 goalPosition1;  // resting place, local to "Canvas"
  engine::Vec2 goalPosition2;  // exit place
  float seTime = 1;

  float waitCount = 0;
  bool isDeleteMove = false;
  float alphaColor = 1;
  bool isPlaySe = false;
  float seCount = 0;
  float moveSpeed = 0;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;
};
