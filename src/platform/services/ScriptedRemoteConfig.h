#pragma once

#include "platform/services/RemoteConfig.h"

namespace engine {
class World;
}

// The headless remote configuration the scenario runner controls through settings: the value
// of each registered key from `remoteConfig.KEY`, the outcome of a fetch from `remoteFetch`
// (success, failure, throttled, pending, canceled) and the service's dependencies from
// `remoteDependencies` (available, fixable, missing).
class ScriptedRemoteConfig : public RemoteConfig {
 public:
  explicit ScriptedRemoteConfig(engine::World& world);

  bool DependenciesAvailable() const override;
  void FixDependencies(std::function<void(bool, const std::string&)> done) override;
  void Fetch(FetchDone done) override;

 private:
  std::string Setting(const std::string& name, const std::string& byDefault) const;
  engine::World& world_;
};
