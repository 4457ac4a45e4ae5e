#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ControllerCalls.h"
#include "engine/Component.h"
#include "platform/services/RewardedVideos.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The rewarded videos of the mediation network (on "AdNetMediationController"): one video is
// kept loaded, the next requested after each closing; a video watched to its reward leaves
// `hasReward` for the controller, which grants the present.
class AdNetMediationController : public engine::Behaviour<AdNetMediationController>,
                                 public VideoReward {
 public:
  static constexpr const char* kObjectName = VideoReward::kObjectName;
  static constexpr const char* kShowRewardedVideo = "ShowRewardedVideo";
  using Hook = std::vector<std::function<void()>>;

  // Unit ids (the setting adVideoUnit wins over the scene's); the key is the secret setting
  // mediationSdkKey, never written in a scene.
  std::string adUnitId_Android, adUnitId_iOS;
  std::string mediationSdkKey;
  // What else happens on the network's events.
  Hook OnRewardedVideoLoaded, OnRewardedBasedVideoFailedToLoad, OnRewardBasedVideoOpened,
      OnRewardBasedVideoStarted, OnRewardBasedVideoRewarded, OnRewardBasedVideoClosed,
      OnRewardBasedVideoLeftApplication;
  bool rewardBasedEventHandlersSet = false;
  bool hasReward = false;      // a watched video's reward waits to be granted
  bool isRewardReady = false;  // the video now playing reported its reward

  void Configure(engine::Config& config, engine::SceneLinks& links);
  // Starts the network and requests the first video.
  void Start() override;
  void OnDestroy() override;

  void ShowRewardedVideo();
  bool isVideoReady() const;
  bool TakeReward() override;

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  RewardedVideos* Network() const;
  void RequestRewardBasedVideo();
  void Handle(RewardedVideos::Event event);
  void RegisterInspection();
};
