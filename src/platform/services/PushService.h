#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Object.h"

namespace engine {
class World;
}

// Push messages from the studio's messaging service: the device's registration token and the
// messages that arrive, each handed to whoever subscribed. A handler's owner that is gone
// hears nothing more.
class PushService : public engine::Object {
 public:
  // What a message carries: its data map, as the sender wrote it.
  using Data = std::map<std::string, std::string>;
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const Data& data)>;

  ~PushService() override = default;

  virtual void Subscribe(const engine::Object* owner, TokenHandler onToken,
                         MessageHandler onMessage) = 0;

  // Lends this service to a world, where components find it.
  void LendTo(engine::World& world);
};
