#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The window that offers a rewarded video ("AdPopWindow"): yes plays the video, no (or the back
// key) declines; either way the window goes.
class AdWindow : public engine::Behaviour<AdWindow> {
 public:
  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;
  void TapYesButton();
  void TapNoButton();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
