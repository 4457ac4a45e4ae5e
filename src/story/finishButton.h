#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
class World;
}  // namespace engine

// The plain closing button of a conversation.
class finishButton : public engine::Behaviour<finishButton> {
 public:
  void Configure(engine::Config&, engine::SceneLinks&) {}
  // Closes the conversation on screen ("EventManager(Clone)").
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};

// Closes the conversation on screen, if there is one.
void CloseConversation(engine::World& world);

// Makes a copy of `view` under "Canvas", over the conversation, or logs why it cannot
// (`who` names the caller) and returns null.
engine::GameObject* ShowOverConversation(engine::World& world, const engine::GameObject* view,
                                         const char* who);
