#pragma once

#include "engine/Component.h"
#include "engine/ui/ClickMessage.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The close button of a menu window (the button's parent). Closing counts towards an
// interstitial advertisement.
class baseWindowClose : public engine::Behaviour<baseWindowClose> {
 public:
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
