#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}

// The cook window's close button: closes the window (its parent) with the cancel click. The
// back key does the same once the walk-through is over; during it the window stays.
class cookWindowClose : public engine::Behaviour<cookWindowClose> {
 public:
  static constexpr const char* kOnClick = "OnClick";

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
