#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The quit panel's answers, on the panel: quit the app, or go back to the game.
class BackKeyButton : public engine::Behaviour<BackKeyButton> {
 public:
  static constexpr const char* kTapEnd = "TapEnd";
  static constexpr const char* kTapReturn = "TapReturn";

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void TapEnd();
  void TapReturn();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
