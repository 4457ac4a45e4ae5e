#pragma once

#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// A button that only tells the log it was tapped ("Click : " and its object's name).
class baseButton : public engine::Behaviour<baseButton>, public engine::IPointerClickHandler {
 public:
  void Configure(engine::Config& config, engine::SceneLinks& links);
  void OnPointerClick(const engine::PointerEvent& e) override;
};
