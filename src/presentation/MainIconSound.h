#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
class World;
}  // namespace engine

// The click of windows opening and closing, on the menu tab ("menuTab"): a window sets
// `state` as it appears or goes, and the click plays on the tab's next frame.
class MainIconSound : public engine::Behaviour<MainIconSound> {
 public:
  static constexpr const char* kObjectName = "menuTab";
  static constexpr int kNothing = 0;
  static constexpr int kOpened = 1;  // plays BUTTON_OK
  static constexpr int kClosed = 2;  // plays BUTTON_CANCEL

  int state = kNothing;

  // The tab's component, or null when the scene has no menu tab.
  static MainIconSound* Find(engine::World& world);

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;
};
