/*
 * Subscribes once at start and from then on works through two callbacks, which log a token or a
 * message's data under the same prefix.
 */
#include "services/SkyhubMessagingInitializer.h"

#include <string>

#include "platform/services/OutsideText.h"
#include "platform/services/PushService.h"
#include "services/OutsideService.h"

void SkyhubMessagingInitializer::Start() {
  auto* push = OutsideService<PushService>(
      world(), "SkyhubMessagingInitializer: no push message service to listen to");
  // With no service nothing is subscribed, and the component stays idle.
  if (!push) return;
  push->Subscribe(
      this,
      [](const std::string& token) {
        engine::Log::Info(std::string(kLinePrefix) + OutsideText::ForLog(token));
      },
      [](const PushService::Data& data) {
        engine::Log::Info(std::string(kLinePrefix) + OutsideText::ForLog(data));
      });
}
