#pragma once

#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The tap area behind a conversation. It catches taps so that nothing of the diner under it
// reacts; the conversation itself advances on the release, as its parent.
class eventBG : public engine::Behaviour<eventBG>, public engine::IPointerClickHandler {
 public:
  void Configure(engine::Config&, engine::SceneLinks&) {}
  void OnPointerClick(const engine::PointerEvent& e) override;
};
