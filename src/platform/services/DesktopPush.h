#pragma once

#include "platform/services/PushService.h"

// The desktop has no push service: a subscription is told so in one log line, and nothing
// ever arrives.
class DesktopPush : public PushService {
 public:
  void Subscribe(const engine::Object* owner, TokenHandler onToken,
                 MessageHandler onMessage) override;
};
