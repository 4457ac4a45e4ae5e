#include "customers/door.h"

#include <algorithm>
#include <cmath>

#include "customers/SoundMessage.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"

namespace {

// How long the rest of the way would take, drawn afresh every frame: the door moves by the
// remaining distance over this time, so it slows as it arrives and jerks a little on its rail.
constexpr float kOpenTimeMin = 0.1f, kOpenTimeMax = 1.8f;
constexpr float kCloseTimeMin = 0.05f, kCloseTimeMax = 1.5f;

float Distance3(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void door::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("startPosition", startPosition);
  config.Read("goalPosition", goalPosition);
  config.Read("duration", duration);
}

void door::RegisterMessages(engine::MessageTable& table) {
  table.On(kOpen, [this] { Open(); });
  table.On(kClose, [this] { Close(); });
}

void door::Open() {
  SendPlaySE(world(), SoundManager::SE::DOOR_OPEN);
  Command(true);
}

void door::Close() {
  SendPlaySE(world(), SoundManager::SE::DOOR_CLOSE);
  Command(false);
}

// A new command replaces whatever movement was under way.
void door::Command(bool open) {
  isOpen = open;
  isClose = !open;
  rotationZ = 0;
  rotationMoveCount = 0;
}

void door::Update() {
  engine::GameObject* self = gameObject();
  self->localRotation = rotationZ;
  if (isOpen)
    MoveTowards(goalPosition, kOpenTimeMin, kOpenTimeMax);
  else if (isClose)
    MoveTowards(startPosition, kCloseTimeMin, kCloseTimeMax);
  float dt = world().time().deltaTime;
  rotationMoveCount += dt;
  rotationCount += dt;
}

void door::MoveTowards(engine::Vec3 target, float minTime, float maxTime) {
  engine::GameObject* self = gameObject();
  engine::Vec3 toTarget = target - self->localPosition;
  float distance = Distance3(toTarget);
  moveTime = world().random().Range(minTime, maxTime);
  moveSpeed = toTarget.xy().Length() / moveTime;
  if (distance > 0) {
    // A long frame (the app catching up) must not carry the door past its target, from
    // where it would swing back and forth ever wider.
    float step = std::min(moveSpeed * world().time().deltaTime, distance);
    self->localPosition = self->localPosition + toTarget * (step / distance);
  }
  if (rotationMoveCount > shakeInterval) {
    rotationZ = world().random().Range(-shakeDegrees, shakeDegrees);
    rotationMoveCount = 0;
  }
  if (Distance3(target - self->localPosition) < arriveDistance) {
    self->localPosition = target;
    isOpen = isClose = false;
    rotationZ = 0;
  }
}
