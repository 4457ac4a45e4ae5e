/*
 * Passes a click on to the closing of the conversation, and offers two free functions to the
 * closing buttons: one finds the running conversation by its object name and closes it, the other
 * puts a view over it.
 */
#include "story/finishButton.h"

#include "core/gameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/ClickMessage.h"
#include "story/EventManager.h"

void CloseConversation(engine::World& world) {
  engine::GameObject* player = world.Find(EventManager::kCloneName);
  if (EventManager* conversation = player ? player->GetComponent<EventManager>() : nullptr)
    conversation->Close();
}

engine::GameObject* ShowOverConversation(engine::World& world, const engine::GameObject* view,
                                         const char* who) {
  engine::GameObject* canvas = world.Find(gameManager::kCanvas);
  // A missing view and a missing canvas share one message; `who` tells the log which button
  // failed.
  if (!canvas || !view) {
    engine::Log::Error(std::string(who) + ": nothing to show, or no \"Canvas\" to show it on");
    return nullptr;
  }
  return world.Instantiate(view, canvas);
}

void finishButton::RegisterMessages(engine::MessageTable& table) {
  table.On(engine::ClickMessage::kOnClick, [this] { OnClick(); });
}

void finishButton::OnClick() { CloseConversation(world()); }
