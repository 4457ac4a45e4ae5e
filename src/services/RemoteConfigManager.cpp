/*
 * Fetches the remote values, registers the defaults once the service's dependencies are available,
 * and activates what was fetched on success. Awake sets both going, and answers that come later
 * arrive through callbacks. Without a RemoteConfig service it does nothing.
 */
#include "services/RemoteConfigManager.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "services/HouseAdDefs.h"

void RemoteConfigManager::Awake() {
  RemoteConfig* config = world().GetService<RemoteConfig>();
  if (!config) return;
  // An answer may come after this component is gone; the callbacks test the Ref first, where a
  // plain captured this would dangle.
  engine::Ref<RemoteConfigManager> self = this;
  config->Fetch([self](const RemoteConfig::FetchResult& r) {
    if (self) self->FetchComplete(r);
  });
  if (config->DependenciesAvailable()) {
    RegisterDefaults(*config);
    return;
  }
  // The defaults wait for the repair; if it fails they are not registered and only the error is
  // logged.
  config->FixDependencies([self, config](bool available, const std::string& status) {
    if (!self) return;
    if (available)
      self->RegisterDefaults(*config);
    else
      engine::Log::Error("Could not resolve all Skyhub dependencies: " + status);
  });
}

void RemoteConfigManager::RegisterDefaults(RemoteConfig& config) {
  // HouseAdManager falls back on the same constants when there is no service, so both cases give
  // the same limits.
  config.SetDefaults(
      {{RemoteConfigDef::AD_HOUSE_SHOW_RATE, RemoteConfigDef::kDefaultShowRate},
       {RemoteConfigDef::AD_HOUSE_SHOW_TIME_MINUTE, RemoteConfigDef::kDefaultShowTimeMinute},
       {RemoteConfigDef::AD_HOUSE_SHOW_TIME_COUNT, RemoteConfigDef::kDefaultShowTimeCount}});
  engine::Log::Info("RemoteConfig configured and ready!");
}

void RemoteConfigManager::FetchComplete(const RemoteConfig::FetchResult& r) {
  using Outcome = RemoteConfig::Outcome;
  using Status = RemoteConfig::FetchStatus;
  engine::Log::Info(r.outcome == Outcome::Canceled  ? "Fetch canceled."
                    : r.outcome == Outcome::Faulted ? "Fetch encountered an error."
                                                    : "Fetch completed successfully!");
  // The outcome above is only logged; it is the status that decides whether the values are
  // activated.
  switch (r.status) {
    case Status::Pending:
      engine::Log::Info("Latest Fetch call still pending.");
      break;
    case Status::Throttled:
      engine::Log::Info("Fetch throttled until " + r.throttledUntil);
      break;
    case Status::Failure:
      engine::Log::Info("Fetch failed for unknown reason");
      break;
    case Status::Success:
      if (RemoteConfig* config = world().GetService<RemoteConfig>()) config->Activate();
      engine::Log::Info("Remote data loaded and ready (last fetch time " + r.fetchTime + ").");
      break;
  }
}
