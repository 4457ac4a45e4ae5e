#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CoreWorld.h"
#include "platform/services/DrawnAdPresenter.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/ScriptedAdPresenter.h"
#include "platform/services/ScriptedRemoteConfig.h"

// A diner's world with our local ad network lent to it, as the tests' settings make it: the
// scripted presenter of headless runs, or the drawn one of the desktop. Settings go first
// (Set), then Lend.
class AdWorld : public CoreWorld {
 protected:
  static constexpr float kLoadSeconds = 1;
  // An example key of the right shape.
  static inline const std::string kKey = std::string(LocalAdNetwork::kSdkKeyLength, 'k');

  void Set(const std::string& name, const std::string& value) { settings_.Set(name, value); }
  LocalAdNetwork& Lend(bool drawn = false) {
    std::unique_ptr<AdPresenter> presenter;
    if (drawn)
      presenter = std::make_unique<DrawnAdPresenter>(world());
    else
      presenter = std::make_unique<ScriptedAdPresenter>(world());
    network_ = std::make_unique<LocalAdNetwork>(world(), std::move(presenter), kLoadSeconds);
    network_->LendAllTo(world());
    remote_ = std::make_unique<ScriptedRemoteConfig>(world());
    remote_->LendTo(world());
    return *network_;
  }
  // The video events heard, by name.
  void Listen(LocalAdNetwork& network) {
    network.SetListener([this](RewardedVideos::Event e) { heard.push_back(Name(e)); });
  }
  static std::string Name(RewardedVideos::Event e) {
    static const char* const names[] = {"Loaded",   "FailedToLoad", "Opened",         "Started",
                                        "Rewarded", "Closed",       "LeftApplication"};
    return names[static_cast<int>(e)];
  }
  void Seconds(float seconds) { Run(static_cast<int>(seconds * 30 + 0.5f)); }
  // A new start whose log is its own.
  void Fresh() {
    Restart();
    log_.Clear();
    heard.clear();
  }

  std::vector<std::string> heard;
  std::unique_ptr<LocalAdNetwork> network_;
  std::unique_ptr<ScriptedRemoteConfig> remote_;
};
