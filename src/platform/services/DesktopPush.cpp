/*
 * Drops both handlers unused, so a subscriber must not wait for a token.
 */
#include "platform/services/DesktopPush.h"

#include "engine/Log.h"

void DesktopPush::Subscribe(const engine::Object*, TokenHandler, MessageHandler) {
  engine::Log::Info("push messages: the desktop has no push service; no token or message comes");
}
