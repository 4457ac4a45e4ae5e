#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The store-review prompt the game controller opens every few app starts: review now (opens
// the store page), never, or later (also the back key).
class ReviewWindow : public engine::Behaviour<ReviewWindow> {
 public:
  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;

  void YesReviewTap();
  // Closes the prompt for good.
  void TapNoButton();
  // Closes it until the next time the controller asks.
  void TapNoButton2();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
