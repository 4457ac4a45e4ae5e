/*
 * Moves one coin through two phases and then pays it. Start throws it up and to one side; Update
 * lets it bounce until the bounces have weakened, then sets isUp and steers it to the goal. PayOut
 * is reached when limitTime runs out, when homing finds no goal, or when the coin is close enough
 * to it. It disables the component, so that Update does not pay again.
 */
#include "shop/GoldHorn.h"

#include <cmath>

#include "core/ControllerCalls.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "guidance/effectManager.h"
#include "presentation/SoundManager.h"

namespace {

constexpr float kGravity = 800;
constexpr float kSpinSpeed = 200;     // degrees per second while bouncing
constexpr float kBounceKeep = 0.98f;  // share of the bounce speed kept at each bounce
constexpr float kSideKeep = 0.99f;    // share of the sideways speed kept per frame
constexpr float kBoundMargin = 15;    // bounce speed lost before the coin leaves
constexpr float kHomingPace = 1.2f;   // homing step, in units of moveSpeed
constexpr float kArrivedDistance = 40;

float Length(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

engine::Vec3 Unit(engine::Vec3 v) {
  float length = Length(v);
  // A zero vector stays zero instead of being divided by its length, as when the coin sits exactly
  // on the goal.
  return length > 0 ? v * (1 / length) : engine::Vec3{};
}

}  // namespace

void GoldHorn::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("canGetXP", canGetXP);
  config.Read("limitTime", limitTime);
  config.Read("moveSpeed", moveSpeed);
}

// The controller's coin shower pays no experience.
void GoldHorn::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(controllerCalls::kSetCanGetXP, [this](int can) { canGetXP = can != 0; });
}

void GoldHorn::Start() {
  goal = world().Find(kGoalName);
  if (!goal)
    engine::Log::Warning(std::string(kGoalName) +
                         "が見つかりません。コインはその場で支払われます。");
  floorPositionY = gameObject()->position().y;
  engine::Random& random = world().random();
  startJumpPower = random.Range(250.f, 500.f);
  // Sets how many bounces the coin makes. From 250 the limit is 235, and the speeds 245, 240.1,
  // 235.3 and 230.6 pass it at the fourth bounce; from 500 the limit is 485, passed at the second
  // with 480.2.
  boundNum = startJumpPower - kBoundMargin;
  float side = random.Range(50.f, 80.f);
  if (random.Range(0.f, 100.f) < 50) side = -side;
  movePower = {side, startJumpPower, 0};
}

void GoldHorn::Update() {
  float dt = world().time().deltaTime;
  limitTime -= dt;
  // Checked before any movement, so a coin that never reaches the goal is still paid.
  if (limitTime < 0) {
    PayOut();
    return;
  }
  engine::GameObject* self = gameObject();
  engine::Vec3 p = self->position();
  if (isUp) {
    // The goal matters only from here on: without one the coin still does its bouncing first.
    if (!goal) {
      PayOut();
      return;
    }
    engine::Vec3 g = goal->position();
    engine::Vec3 d = Unit(g - p);
    // The pull works twice: it builds up in movePower every frame, without dt, and also shifts p
    // directly. With moveSpeed 100 and a dt of 0.02 that direct step is 2.4 units.
    movePower = movePower + d * moveSpeed;
    p = p + d * (moveSpeed * kHomingPace * dt);
    if (Length(g - p) < kArrivedDistance) {
      PayOut();
      return;
    }
  } else {
    self->localRotation = newRotationY;
    newRotationY += kSpinSpeed * dt;
    // The floor is the height at which the coin started. The upward speed is set afresh rather
    // than reversed, so the fall's speed has no effect on the next bounce.
    if (p.y < floorPositionY) {
      startJumpPower *= kBounceKeep;
      movePower.y = startJumpPower;
      if (startJumpPower < boundNum) {
        isUp = true;
        self->localRotation = 0;
      }
    }
    movePower.x *= kSideKeep;
  }
  // Gravity applies in both phases, so it also pulls on a homing coin.
  movePower.y -= kGravity * dt;
  self->SetPosition(p + movePower * dt);
}

void GoldHorn::PayOut() {
  // Each part of the payout is skipped on its own when its receiver is missing; the coin goes in
  // any case.
  if (gameManager* game = scriptManager::Get<gameManager>(world()))
    game->AddMoney(kValue, canGetXP);
  if (engine::GameObject* effects = world().Find(effectManager::kObjectName))
    effects->SendMessage(effectManager::kEntryEffect, kCoinEffect);
  PlaySE(world(), SoundManager::SE::COIN);
  world().Destroy(gameObject());
  // Gone at the end of the frame: nothing more to do until then.
  SetEnabled(false);
}
