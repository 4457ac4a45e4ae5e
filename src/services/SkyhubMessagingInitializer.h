#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Listens to the push message service (on "SkyhubMessagingInitializer"), from when it starts:
// the registration token and every message's data are logged, as text made safe for the log.
// It changes nothing in the game.
class SkyhubMessagingInitializer : public engine::Behaviour<SkyhubMessagingInitializer> {
 public:
  static constexpr const char* kObjectName = "SkyhubMessagingInitializer";
  // Begins the line of a token as well as of a message.
  static constexpr const char* kLinePrefix = "SkyhubMessaging, NEW MESSAGE: ";

  void Configure(engine::Config&, engine::SceneLinks&) {}

  void Start() override;
};
