#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/services/PushService.h"

// The push service of tests and the scenario runner, which deliver tokens and messages by
// hand. What is delivered before anyone subscribes waits, as a real service keeps the token
// it issued before the app asked, and reaches the next subscriber in order.
class RecordingPush : public PushService {
 public:
  void Subscribe(const engine::Object* owner, TokenHandler onToken,
                 MessageHandler onMessage) override;

  void DeliverToken(const std::string& token);
  void DeliverMessage(const Data& data);

 private:
  using Delivery = std::variant<std::string, Data>;
  struct Subscriber {
    engine::Ref<const engine::Object> owner;
    TokenHandler onToken;
    MessageHandler onMessage;
  };
  void Deliver(const Delivery& delivery);

  std::vector<Subscriber> subscribers_;
  std::vector<Delivery> waiting_;
};
