#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Marks an object as a notice banner; it has no behaviour of its own.
class infoButton : public engine::Behaviour<infoButton> {
 public:
  void Configure(engine::Config&, engine::SceneLinks&) {}
};
