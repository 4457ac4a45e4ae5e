#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Starts the studio's native support library when the title starts. The desktop has none:
// the call is logged and does nothing.
class pellam : public engine::Behaviour<pellam> {
 public:
  void Configure(engine::Config&, engine::SceneLinks&) {}
  void Start() override;
};
