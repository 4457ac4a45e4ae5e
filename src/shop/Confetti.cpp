/*
 * Draws a piece's random motion once in Start, then moves it each frame in Update until it has
 * dropped below kGoneBelow. Start relies on Configure for the colours and on Awake for the
 * renderer; without either, the piece keeps its sprite and moves all the same.
 */
#include "shop/Confetti.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "engine/ui/SpriteRenderer.h"

void Confetti::Configure(engine::Config& config, engine::Resources& resources) {
  std::vector<std::string> names;
  config.Read("colorSprite", names);
  if (names.empty()) return config.Error("colorSprite", "a piece of confetti needs its colours");
  for (const std::string& name : names) colorSprite.push_back(resources.GetSprite(name));
}

void Confetti::Awake() { renderer_ = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void Confetti::Start() {
  engine::Random& random = world().random();
  if (renderer_ && !colorSprite.empty())
    renderer_->sprite = colorSprite[random.Range(0, static_cast<int>(colorSprite.size()))];
  const float s = random.Range(0.5f, 1.3f);
  gameObject()->localScale = {s, s};
  float side = random.Range(0.f, 250.f);
  // The integer Range leaves out its upper bound, so this is 0 or 1 and sends about half the
  // pieces left.
  if (random.Range(0, 2) == 0) side = -side;
  movePower = {side, random.Range(300.f, 600.f), 0};
  gravity = random.Range(10.f, 20.f);
  rotationMoveSpeed = random.Range(500.f, 1000.f);
  randomRotationMove = random.Range(0, 2) == 0;
  randomSwingRangeX = random.Range(100.f, 400.f);
  randomSwingSpeedX = random.Range(5.f, 30.f);
  randomSwingMove = random.Range(0, 2) == 0;
}

// A piece has no parent, so its local position is where it is on the screen.
void Confetti::Update() {
  const float dt = world().time().deltaTime;
  engine::GameObject* self = gameObject();
  // Taken off per frame, without dt: a piece with upward speed 300 and gravity 10 reaches 0 after
  // 30 frames and starts to swing on the next.
  movePower.y -= gravity;
  const float angle = rotationTime * rotationMoveSpeed;
  self->localRotation = randomRotationMove ? angle : -angle;
  rotationTime += dt;
  engine::Vec3 p = self->localPosition;
  if (movePower.y < 0) {
    // moveTime advances only while falling, so the swing begins at phase 0: the sine starts from
    // rest, the cosine at full speed.
    const float phase = moveTime * randomSwingSpeedX;
    const float w = randomSwingMove ? std::sin(phase) : std::cos(phase);
    // randomSwingRangeX acts as a speed: 200 with w at 0.5 and a dt of 0.02 shifts the piece by 2
    // units.
    p.x += w * randomSwingRangeX * dt;
    moveTime += dt;
  }
  self->localPosition = p + movePower * dt;
  if (self->localPosition.y < kGoneBelow) {
    world().Destroy(self);
    // Disabling takes effect at once, so CountAlive leaves the piece out even if the object is
    // still visited.
    SetEnabled(false);
  }
}

int Confetti::CountAlive(const engine::World& world) {
  int alive = 0;
  world.VisitActive([&alive](engine::GameObject* o) {
    const Confetti* piece = o->GetComponent<Confetti>();
    alive += piece && piece->enabled();
    return true;
  });
  return alive;
}
