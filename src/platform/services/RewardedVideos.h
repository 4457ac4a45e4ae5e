#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"

namespace engine {
class World;
}

// The mediation network's rewarded videos: one video at a time is loaded, shown and closed.
// Its seven events come on later frames through the listener.
class RewardedVideos : public engine::Object {
 public:
  enum class Event { Loaded, FailedToLoad, Opened, Started, Rewarded, Closed, LeftApplication };
  using Listener = std::function<void(Event)>;

  ~RewardedVideos() override = default;

  // Starts the network with the app's key (a secret: never logged).
  virtual void Initialize(const std::string& sdkKey) = 0;
  virtual void SetListener(Listener listener) = 0;
  // Starts loading the next video of that unit.
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  // Plays the loaded video; nothing happens when none is loaded.
  virtual void Show() = 0;

  void LendTo(engine::World& world);
};
