#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Closes its window on the back key. The first back key after the window appeared is taken
// without closing it; the next one closes it. Screens opened over the window (the cook
// window, story pages, help) and the walk-through keep the back key for themselves.
class CloseWindow : public engine::Behaviour<CloseWindow> {
 public:
  bool isJustOpened = false;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void OnEnable() override;
  void Update() override;
  void CloseWidnow();
};
