#include "engine/Log.h"
#include "platform/services/DesktopPush.h"

// A page gets push messages only through a service worker and a push server, which the game
// has neither of: a subscription is told so in one log line, and nothing ever arrives.
void DesktopPush::Subscribe(const engine::Object*, TokenHandler, MessageHandler) {
  engine::Log::Info(
      "push messages: the browser build has no push service; no token or message comes");
}
