#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}

// A close button that destroys its parent, on a tap or on the back key (not while a
// conversation is showing: the back key belongs to it then).
class closeButton : public engine::Behaviour<closeButton> {
 public:
  static constexpr const char* kOnClick = "OnClick";

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
