#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Placed on every window that freezes the diner: while active it counts itself in the launch's
// windowOpen (ClassWide), and its appearing and going each make one click on the menu tab.
class baseWindow : public engine::Behaviour<baseWindow> {
 public:
  void Configure(engine::Config& config, engine::SceneLinks& links);
  // Also when the window is destroyed while it is shown.
  void OnEnable() override;
  void OnDisable() override;
};
