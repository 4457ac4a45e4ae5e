/*
 * Plays rewarded videos and turns the network's events into a reward that can be collected once.
 * Start hands over the key and requests the first video; from then on events arrive in Handle,
 * which updates the two reward flags, runs the hooks and requests another video after a close.
 * ShowRewardedVideo clears both flags before it plays, and TakeReward reads and clears the result.
 * In a world without a RewardedVideos service, requests and showings do nothing.
 */
#include "services/AdNetMediationController.h"

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "services/ServiceSetting.h"

namespace {

// Empty entries are skipped because calling an empty std::function throws. A hook must not add to
// the list it is called from: that could invalidate the loop's iterators.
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
  // The setting has to be applied before the first request below, which already uses the id.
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
  // The listener captures this component, so it is taken off before the component goes, but only
  // if it was set here.
  if (rewardBasedEventHandlersSet)
    if (RewardedVideos* network = Network()) network->SetListener(nullptr);
}

void AdNetMediationController::RequestRewardBasedVideo() {
  RewardedVideos* network = Network();
  if (!network) return;
  // This runs again after each closing, so the flag keeps the listener to a single registration,
  // made before the first load so that its events are heard.
  if (!rewardBasedEventHandlersSet) {
    network->SetListener([this](RewardedVideos::Event e) { Handle(e); });
    rewardBasedEventHandlersSet = true;
  }
  network->Load(adUnitId_Android);
}

void AdNetMediationController::Handle(RewardedVideos::Event event) {
  using Event = RewardedVideos::Event;
  // Each event's hook and log line, in the order of RewardedVideos::Event.
  struct Reaction {
    Hook AdNetMediationController::*hook;
    const char* line;
  };
  // Indexed by the event's numeric value: a new event needs its entry at the same position.
  static constexpr Reaction kReactions[] = {
      {&AdNetMediationController::OnRewardedVideoLoaded, "OnRewardedVideoLoaded()"},
      {&AdNetMediationController::OnRewardedBasedVideoFailedToLoad,
       "OnRewardedBasedVideoFailedToLoad()"},
      {&AdNetMediationController::OnRewardBasedVideoOpened, "OnRewardBasedVideoOpened()"},
      {&AdNetMediationController::OnRewardBasedVideoStarted, "OnRewardBasedVideoStarted()"},
      {&AdNetMediationController::OnRewardBasedVideoRewarded, "OnRewardBasedVideoRewarded()"},
      {&AdNetMediationController::OnRewardBasedVideoClosed, "OnRewardBasedVideoClosed()"},
      {&AdNetMediationController::OnRewardBasedVideoLeftApplication,
       "OnRewardBasedVideoLeftApplication()"}};
  // Rewarded followed by Closed leaves hasReward true; Closed alone leaves it false.
  if (event == Event::Rewarded) isRewardReady = true;
  // The reward counts only if it came before the close.
  if (event == Event::Closed && isRewardReady) {
    hasReward = true;
    isRewardReady = false;
  }
  const Reaction& reaction = kReactions[static_cast<int>(event)];
  // The flags are already updated here, so a hook on the close sees the final hasReward.
  Invoke(this->*reaction.hook);
  engine::Log::Info(reaction.line);
  // A failed load asks for nothing more: the next request follows only a closed video.
  if (event == Event::Closed) RequestRewardBasedVideo();
}

void AdNetMediationController::ShowRewardedVideo() {
  hasReward = false;
  isRewardReady = false;
  if (!isVideoReady()) return;
  engine::Log::Info("ShowRewardedVideo()");
  // Network() cannot be null here, as isVideoReady() has just checked it.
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
  world().inspector().AddAction("AdNetMediationController.ShowRewardedVideo", this,
                                [this] { ShowRewardedVideo(); });
}
