#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {
class World;
}

// The analytics service: the game logs events by name; what becomes of them (kept, sent to a
// collector) is the service's business, and never holds up a frame.
class AnalyticsService : public engine::Object {
 public:
  ~AnalyticsService() override = default;

  virtual void LogEvent(std::string_view name) = 0;
  // The events logged since the launch, by name, oldest first.
  virtual std::vector<std::string> Logged() const = 0;
  // The events kept to be sent: those of earlier launches not sent yet, and this one's.
  virtual size_t Waiting() const = 0;

  // Lends this service to a world: components find it there, and the runner's snapshot shows
  // what it holds (key "analytics").
  virtual void LendTo(engine::World& world);
};
