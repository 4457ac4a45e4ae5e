#pragma once

#include <string>
#include <vector>

#include "platform/services/NotificationService.h"

// Notifications that are only recorded, for tests and the scenario runner. The desktop uses
// it too for now (it logs each reminder): showing a desktop notification while the game is
// minimised comes with a later services issue.
class RecordingNotifications : public NotificationService {
 public:
  void Schedule(int tag, int seconds, const std::string& text) override;
  void CancelAll() override;
  std::vector<Reminder> Pending() const override { return pending_; }
  int Cancelled() const override { return cancelled_; }

 private:
  std::vector<Reminder> pending_;
  int cancelled_ = 0;
};
