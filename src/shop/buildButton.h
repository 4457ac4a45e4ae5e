#pragma once

#include "engine/Component.h"
#include "engine/ui/ClickMessage.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The build button of an equipment row: builds the row's piece when the player can pay for
// it, then closes the equipment window so the new piece is seen in the diner.
class buildButton : public engine::Behaviour<buildButton> {
 public:
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;
  static constexpr const char* kBuildWindow = "buildViewRoot(Clone)";

  void Configure(engine::Config&, engine::SceneLinks&) {}
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
