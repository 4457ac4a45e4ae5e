#pragma once

#include <functional>

#include "engine/Object.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/RewardedVideos.h"

// How the local ad network puts its advertisements in front of the player: drawn in the game's
// own scene on the desktop, played out by script in headless runs.
class AdPresenter : public engine::Object {
 public:
  ~AdPresenter() override = default;
  // Puts the advertisement on screen; `closed` runs when the player closes it (interstitials).
  virtual void Show(AdNetwork::Ad ad, AdNetwork::Format format, std::function<void()> closed) = 0;
  virtual void Remove(AdNetwork::Ad ad) = 0;
  // Plays a video, reporting Opened, Started, Rewarded (watched to the end) and Closed, or
  // LeftApplication, as they happen.
  virtual void PlayVideo(std::function<void(RewardedVideos::Event)> report) = 0;
};
