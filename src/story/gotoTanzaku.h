#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The closing button after a customer's last story: the customer's wish strip is earned.
class gotoTanzaku : public engine::Behaviour<gotoTanzaku> {
 public:
  int charID = -1;  // the customer of the conversation it closes

  void Configure(engine::Config&, engine::SceneLinks&) {}
  // Learns whose story it ends from the conversation on screen.
  void Start() override;
  // The customer counts as cleared and the button closes the conversation (the scene has no
  // wish-strip view to open).
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
