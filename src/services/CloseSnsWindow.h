#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The close button of the pop-up windows (the share window, the advertising pop-up, the review
// prompt): closes those that are shown, and the quit panel.
class CloseSnsWindow : public engine::Behaviour<CloseSnsWindow> {
 public:
  void Configure(engine::Config&, engine::SceneLinks&) {}
  void TapCloseSnsWindow();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
