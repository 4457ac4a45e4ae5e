#pragma once

#include "engine/Object.h"

namespace engine {
class World;
}

// The platform's busy indicator: a large spinner over everything while something loads.
class BusyIndicator : public engine::Object {
 public:
  ~BusyIndicator() override = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;

  void LendTo(engine::World& world);
};
