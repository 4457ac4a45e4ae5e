#pragma once

#include <memory>

#include "platform/services/AnalyticsClient.h"
#include "platform/services/DesktopPush.h"
#include "platform/services/OrganicAttribution.h"
#include "platform/services/RecordingPush.h"

namespace engine {
class Settings;
class World;
}  // namespace engine

// The services that measure the app, lent to each start's world: analytics (a new client for
// each start, its outbox in the data folder), push messages and install attribution. A
// window's run sends analytics to the collector the setting `analyticsEndpoint` names, when it
// names one; a headless run never reaches the network and keeps its events in the outbox.
class MeasurementServices {
 public:
  static constexpr const char* kEndpointSetting = "analyticsEndpoint";
  static constexpr const char* kOptOutSetting = "analyticsOptOut";

  void LendTo(engine::World& world, const engine::Settings* settings, bool interactive);
  // After the world is gone: the analytics client stops, keeping what it had not sent.
  void Stop();

  // Where the scenario runner delivers push tokens and messages (headless runs only).
  RecordingPush& pushFake() { return pushFake_; }

 private:
  // The sender to the configured collector, if a run of this kind may have one.
  std::unique_ptr<AnalyticsSender> Sender(const engine::Settings* settings, bool interactive) const;

  std::unique_ptr<AnalyticsClient> analytics_;
  RecordingPush pushFake_;
  DesktopPush desktopPush_;
  OrganicAttribution attribution_;
};
