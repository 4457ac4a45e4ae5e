#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class World;
}

// The device's local notifications: reminders the system shows after a delay, even when the
// game is not running. A reminder with the tag of a pending one replaces it.
class NotificationService : public engine::Object {
 public:
  struct Reminder {
    int tag = 0;
    int seconds = 0;  // the delay it was scheduled with
    std::string text;
    std::string appName;  // shown with the text, as the device shows whose reminder it is
  };

  ~NotificationService() override = default;

  virtual void Schedule(int tag, int seconds, const std::string& text,
                        const std::string& appName) = 0;
  // Cancels every pending reminder of the game.
  virtual void CancelAll() = 0;
  virtual std::vector<Reminder> Pending() const = 0;
  // How many reminders were cancelled before they were due.
  virtual int Cancelled() const = 0;

  // Lends this service to a world: components find it there, and the runner's snapshot shows
  // what is pending (key "notifications").
  void LendTo(engine::World& world);
};
