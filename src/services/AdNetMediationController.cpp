#include "services/AdNetMediationController.h"

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "services/ServiceSetting.h"

namespace {

void Invoke(const AdNetMediationController::Hook& hook) {
  for (const auto& call : hook)
    if (call) call();
}

}  // namespace

void AdNetMediationController::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("adUnitId_Android", adUnitId_Android);
  config.Read("adUnitId_iOS", adUnitId_iOS);
}

void AdNetMediationController::RegisterMessages(engine::MessageTable& table) {
  table.On(kShowRewardedVideo, [this] { ShowRewardedVideo(); });
}

RewardedVideos* AdNetMediationController::Network() const {
  return world().GetService<RewardedVideos>();
}

void AdNetMediationController::Start() {
  adUnitId_Android = ServiceSetting(world(), "adVideoUnit", adUnitId_Android);
  mediationSdkKey = ServiceSetting(world(), "mediationSdkKey", "");
  RegisterInspection();
  RewardedVideos* network = Network();
  if (!network) return;
  engine::Log::Debug("mediation: verbose logging on");
  network->Initialize(mediationSdkKey);
  RequestRewardBasedVideo();
}

void AdNetMediationController::OnDestroy() {
  if (rewardBasedEventHandlersSet)
    if (RewardedVideos* network = Network()) network->SetListener(nullptr);
}

void AdNetMediationController::RequestRewardBasedVideo() {
  RewardedVideos* network = Network();
  if (!network) return;
  if (!rewardBasedEventHandlersSet) {
    network->SetListener([this](RewardedVideos::Event e) { Handle(e); });
    rewardBasedEventHandlersSet = true;
  }
  network->Load(adUnitId_Android);
}

void AdNetMediationController::Handle(RewardedVideos::Event event) {
  using Event = RewardedVideos::Event;
  switch (event) {
    case Event::Loaded:
      Invoke(OnRewardedVideoLoaded);
      engine::Log::Info("OnRewardedVideoLoaded()");
      break;
    case Event::FailedToLoad:
      // No new request: the next one follows only a closed video.
      Invoke(OnRewardedBasedVideoFailedToLoad);
      engine::Log::Info("OnRewardedBasedVideoFailedToLoad()");
      break;
    case Event::Opened:
      Invoke(OnRewardBasedVideoOpened);
      engine::Log::Info("OnRewardBasedVideoOpened()");
      break;
    case Event::Started:
      Invoke(OnRewardBasedVideoStarted);
      engine::Log::Info("OnRewardBasedVideoStarted()");
      break;
    case Event::Rewarded:
      isRewardReady = true;
      Invoke(OnRewardBasedVideoRewarded);
      engine::Log::Info("OnRewardBasedVideoRewarded()");
      break;
    case Event::Closed:
      if (isRewardReady) {
        hasReward = true;
        isRewardReady = false;
      }
      Invoke(OnRewardBasedVideoClosed);
      engine::Log::Info("OnRewardBasedVideoClosed()");
      RequestRewardBasedVideo();
      break;
    case Event::LeftApplication:
      Invoke(OnRewardBasedVideoLeftApplication);
      engine::Log::Info("OnRewardBasedVideoLeftApplication()");
      break;
  }
}

void AdNetMediationController::ShowRewardedVideo() {
  hasReward = false;
  isRewardReady = false;
  if (!isVideoReady()) return;
  engine::Log::Info("ShowRewardedVideo()");
  Network()->Show();
}

bool AdNetMediationController::isVideoReady() const {
  const RewardedVideos* network = Network();
  return network && network->IsLoaded();
}

bool AdNetMediationController::TakeReward() {
  const bool reward = hasReward;
  hasReward = false;
  return reward;
}

void AdNetMediationController::RegisterInspection() {
  world().inspector().AddCommand("AdNetMediationController.ShowRewardedVideo", this,
                                 "AdNetMediationController.ShowRewardedVideo",
                                 [this](const auto& a) -> std::string {
                                   if (!a.empty()) return "takes no arguments";
                                   ShowRewardedVideo();
                                   return "";
                                 });
}
