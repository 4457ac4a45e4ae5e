/*
 * Appends a callback to the Button on the same object on waking; each click then goes through
 * Send, which logs a warning when the message finds no taker.
 */
#include "engine/ui/ClickMessage.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace engine {

void ClickMessage::Awake() {
  auto* button = gameObject()->GetComponent<Button>();
  if (!button) {
    Log::Error("ClickMessage on " + gameObject()->name() + " has no Button to listen to");
    return;
  }
  // The button keeps the callback in its own list and nothing here takes it out, so it holds a Ref
  // and tests it before use.
  Ref<ClickMessage> self(this);
  button->onClick.push_back([self] {
    if (self) self->Send();
  });
}

void ClickMessage::RemapReferences(const CloneMap& map) { map.Remap(target); }

void ClickMessage::Send() {
  GameObject* to = target ? target.get() : gameObject();
  if (!to->SendMessage(message, arg))
    Log::Warning("button " + gameObject()->name() + ": nobody answers " + message);
}

}  // namespace engine
