#pragma once

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine
#include "platform/services/RemoteConfig.h"

// Fetches the remote values at start-up and registers the game's defaults for them (the house
// advertisement's rates), logging how the fetch went.
class RemoteConfigManager : public engine::Behaviour<RemoteConfigManager> {
 public:
  void Configure(engine::Config&, engine::SceneLinks&) {}
  void Awake() override;

 private:
  void RegisterDefaults(RemoteConfig& config);
  void FetchComplete(const RemoteConfig::FetchResult& result);
};
