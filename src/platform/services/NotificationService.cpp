/*
 * Lends the service to a world and adds a snapshot that queries the reminders each time it runs,
 * giving tags and delays without their texts.
 */
#include "platform/services/NotificationService.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"

void NotificationService::LendTo(engine::World& world) {
  world.SetService<NotificationService>(this);
  world.inspector().AddSnapshot("notifications", this, [this] {
    nlohmann::json pending = nlohmann::json::array();
    for (const Reminder& r : Pending()) pending.push_back({{"tag", r.tag}, {"seconds", r.seconds}});
    return nlohmann::json{{"pending", pending}, {"cancelled", Cancelled()}};
  });
}
