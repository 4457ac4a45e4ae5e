#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The closing button after a customer's last story: the customer's wish strip is earned, and
// the button shows it over the conversation, which stays open behind it.
class gotoTanzaku : public engine::Behaviour<gotoTanzaku> {
 public:
  int charID = -1;                                // the customer of the conversation it closes
  engine::Ref<engine::GameObject> tanzakuDetail;  // configured: the wish-strip view

  void Configure(engine::Config& config, engine::SceneLinks& links);
  // Learns whose story it ends from the conversation on screen.
  void Start() override;
  // The customer counts as cleared (also after a skip) and the strip shows under "Canvas".
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
