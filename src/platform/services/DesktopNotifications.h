#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/WallClock.h"
#include "platform/services/NotificationService.h"

// The desktop's reminders. While the game runs (minimised too) it shows each one at its time
// through the desktop's notification service (freedesktop notifications over the session bus).
// Those still pending when the game quits are handed to the user's scheduler (a transient
// systemd user timer that sends the same notification), or dropped with one log line where
// there is none. Cancelling also stops the timers handed over by an earlier run.
class DesktopNotifications : public NotificationService {
 public:
  // What the desktop offers; tests put recorders and programs of their own in its place.
  struct Desktop {
    // Shows one notification now; false with the reason when it cannot.
    std::function<bool(const std::string& appName, const std::string& text, std::string* error)>
        show;
    // The user's scheduler, the program that stops its timers, and the one the scheduled job
    // runs to send the notification.
    std::string scheduler = "systemd-run";
    std::string stopper = "systemctl";
    std::string sender = "busctl";
  };
  // The desktop as it is: the session bus and systemd's user programs.
  static Desktop SessionDesktop();

  // `handedOver` is the file that remembers the timers handed to the scheduler, so that a
  // later run can cancel them.
  DesktopNotifications(const engine::WallClock& clock, std::filesystem::path handedOver,
                       Desktop desktop = SessionDesktop());

  void Schedule(int tag, int seconds, const std::string& text, const std::string& appName) override;
  void CancelAll() override;
  std::vector<Reminder> Pending() const override;
  int Cancelled() const override { return cancelled_; }

  // Shows the reminders that are due. The app calls it every turn of its loop, also while
  // the window is minimised and no frame runs.
  void Poll();
  // The game quits: each pending reminder goes to the user's scheduler with the time it has
  // left, or is dropped with one log line.
  void HandOver();

  // The unit name of a handed-over reminder: one per tag and data folder, so that two copies
  // of the game with their own folders never cancel each other's.
  std::string UnitName(int tag) const;

 private:
  struct Timed {
    Reminder reminder;
    engine::Ticks due = 0;
  };
  // The command that asks the scheduler to send the reminder in `seconds`.
  std::vector<std::string> SchedulerCommand(const Reminder& r, long long seconds) const;
  void StopHandedOver();

  const engine::WallClock& clock_;
  std::filesystem::path handedOver_;
  Desktop desktop_;
  std::vector<Timed> pending_;
  int cancelled_ = 0;
};
