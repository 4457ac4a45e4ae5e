#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The icon that opens the studio's page of recommended apps in the browser; without an address
// it does not show.
class RecommendIcon : public engine::Behaviour<RecommendIcon> {
 public:
  // Store addresses (the setting recommendUrl wins over the scene's Android one).
  std::string recommendIosAddress, recommendAndroidAddress;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Tap();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
