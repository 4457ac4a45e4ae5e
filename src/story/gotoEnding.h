#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The closing button after the last chapter of the grandmother's story: it starts the ending
// over the conversation, which stays open behind it.
class gotoEnding : public engine::Behaviour<gotoEnding> {
 public:
  engine::Ref<engine::GameObject> endingObject;  // configured: the ending screen

  void Configure(engine::Config& config, engine::SceneLinks& links);
  // Shows the ending under "Canvas".
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
