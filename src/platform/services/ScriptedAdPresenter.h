#pragma once

#include "platform/services/AdPresenter.h"

namespace engine {
class World;
}

// Headless runs' advertisements: nothing is drawn. An interstitial is closed a frame after it
// shows, as by a player in a hurry; a video runs its events on the following frames as the
// setting `adVideo` says: `reward` (watched to the end, the default), `closeEarly` (closed
// before its reward) or `leave` (the player left the app from it, then closed it).
class ScriptedAdPresenter : public AdPresenter {
 public:
  explicit ScriptedAdPresenter(engine::World& world);

  void Show(AdNetwork::Ad ad, AdNetwork::Format format, std::function<void()> closed) override;
  void Remove(AdNetwork::Ad) override {}
  void PlayVideo(std::function<void(RewardedVideos::Event)> report) override;

 private:
  engine::World& world_;
};
