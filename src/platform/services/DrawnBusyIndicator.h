#pragma once

#include "engine/Object.h"
#include "platform/services/BusyIndicator.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The busy indicator drawn in the game's scene: a large ring turning in the middle of the view,
// over everything (advertisements included), until it is stopped.
class DrawnBusyIndicator : public BusyIndicator {
 public:
  static constexpr const char* kObjectName = "busyIndicator";

  explicit DrawnBusyIndicator(engine::World& world);
  void Start() override;
  void Stop() override;

 private:
  engine::World& world_;
  engine::Ref<engine::GameObject> spinner_;
};
