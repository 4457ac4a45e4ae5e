#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {
class Config;
class SpriteRenderer;
class World;
}  // namespace engine

// One piece of fever confetti: a coloured scrap thrown up, spinning, swinging from side to
// side while it falls, gone below the screen. A burst throws a hundred of them at once, so a
// piece does no more per frame than move its own object.
class Confetti : public engine::Behaviour<Confetti> {
 public:
  static constexpr float kGoneBelow = -600;

  std::vector<engine::Sprite> colorSprite;  // one is picked at random
  engine::Vec3 movePower;
  float gravity = 0;  // taken off the upward speed once a frame
  float rotationTime = 0;
  float rotationMoveSpeed = 0;
  bool randomRotationMove = false;
  float moveTime = 0;
  float randomSwingRangeX = 0;
  float randomSwingSpeedX = 0;
  bool randomSwingMove = false;

  // The colour sprites are looked up once, for the template; its copies share the result.
  void Configure(engine::Config& config, engine::Resources& resources);
  void Awake() override;
  void Start() override;
  void Update() override;

  // The pieces falling now.
  static int CountAlive(const engine::World& world);

 private:
  engine::Ref<engine::SpriteRenderer> renderer_;
};
