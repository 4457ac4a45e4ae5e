#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// A tap-anywhere-to-dismiss overlay: the object goes the frame the pointer is released.
class TapDelete : public engine::Behaviour<TapDelete> {
 public:
  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;
};
