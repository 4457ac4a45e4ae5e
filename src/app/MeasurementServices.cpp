/*
 * Sets up analytics, push and attribution for one start and lends them to its world. The push and
 * attribution objects are members that serve every start, while the analytics client is replaced
 * by each LendTo and destroyed by Stop. Whether the client gets a sender is decided here, before
 * it is built.
 */
#include "app/MeasurementServices.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "platform/services/AnalyticsProtocol.h"

void MeasurementServices::LendTo(engine::World& world, const engine::Settings* settings,
                                 bool interactive) {
  AnalyticsClient::Options options;
  options.folder = world.dataFolder();
  options.clock = &world.clock();
  options.optOut = settings && settings->GetBool(kOptOutSetting, false);
  // After an opt-out Sender is not even asked, so no sender is made and none of its log lines
  // appear.
  if (!options.optOut) options.sender = Sender(settings, interactive);
  analytics_ = std::make_unique<AnalyticsClient>(std::move(options));
  analytics_->LendTo(world);
  if (interactive)
    desktopPush_.LendTo(world);
  else
    pushFake_.LendTo(world);
  attribution_.LendTo(world);
}

void MeasurementServices::Stop() { analytics_.reset(); }

std::unique_ptr<AnalyticsSender> MeasurementServices::Sender(const engine::Settings* settings,
                                                             bool interactive) const {
  std::string endpoint = settings ? settings->GetString(kEndpointSetting) : "";
  // No settings at all and an empty setting end alike: no sender, and nothing logged.
  if (endpoint.empty()) return nullptr;
  if (!interactive) {
    engine::Log::Info("analytics: a headless run sends nothing; events stay in the outbox");
    return nullptr;
  }
  // The address itself is not shown: it may carry the collector's key.
  if (auto problem = AnalyticsProtocol::EndpointProblem(endpoint)) {
    engine::Log::Warning(std::string("analytics: the setting ") + kEndpointSetting + " is " +
                         *problem + "; events stay in the outbox");
    return nullptr;
  }
  std::unique_ptr<AnalyticsSender> sender = MakeAnalyticsSender(endpoint);
  // The sender may be null, so the line is logged only when there is one.
  if (sender)
    engine::Log::Info(std::string("analytics: events go to the collector of ") + kEndpointSetting);
  return sender;
}
