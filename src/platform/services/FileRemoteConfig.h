#pragma once

#include <filesystem>

#include "platform/services/RemoteConfig.h"

namespace engine {
class World;
}

// The desktop's remote configuration: the JSON object of "remoteConfig.json" in the data
// folder, read when the game fetches (a frame later, like a network answer). Without the file,
// or with one that is not a JSON object of numbers and texts, the fetch fails with one log line
// and the defaults hold.
class FileRemoteConfig : public RemoteConfig {
 public:
  static constexpr const char* kFileName = "remoteConfig.json";

  explicit FileRemoteConfig(engine::World& world);

  // The file needs nothing installed beside the game.
  bool DependenciesAvailable() const override { return true; }
  void FixDependencies(std::function<void(bool, const std::string&)> done) override;
  void Fetch(FetchDone done) override;

 private:
  // Reads the file into the fetched values; false, logged, when it cannot be used.
  bool Read();
  engine::World& world_;
};
