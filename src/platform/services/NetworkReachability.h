#pragma once

#include "engine/Object.h"

namespace engine {
class World;
}

// Whether the device can reach the internet now.
class NetworkReachability : public engine::Object {
 public:
  ~NetworkReachability() override = default;
  virtual bool IsReachable() const = 0;

  void LendTo(engine::World& world);
};
