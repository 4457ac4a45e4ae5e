#include "story/finishButton.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/ClickMessage.h"
#include "story/EventManager.h"

void CloseConversation(engine::World& world) {
  engine::GameObject* player = world.Find(EventManager::kCloneName);
  if (EventManager* conversation = player ? player->GetComponent<EventManager>() : nullptr)
    conversation->Close();
}

void finishButton::RegisterMessages(engine::MessageTable& table) {
  table.On(engine::ClickMessage::kOnClick, [this] { OnClick(); });
}

void finishButton::OnClick() { CloseConversation(world()); }
