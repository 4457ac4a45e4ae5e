/*
 * Registers the service with a world and adds an inspector snapshot that asks Logged and Waiting
 * when it runs.
 */
#include "platform/services/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"

void AnalyticsService::LendTo(engine::World& world) {
  world.SetService<AnalyticsService>(this);
  world.inspector().AddSnapshot("analytics", this, [this] {
    return nlohmann::json{{"events", Logged()}, {"outbox", Waiting()}};
  });
}
