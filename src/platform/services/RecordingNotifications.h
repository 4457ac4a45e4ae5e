#pragma once

#include <string>
#include <vector>

#include "platform/services/NotificationService.h"

// Notifications that are only recorded (and logged), for tests and the scenario runner.
class RecordingNotifications : public NotificationService {
 public:
  void Schedule(int tag, int seconds, const std::string& text, const std::string& appName) override;
  void CancelAll() override;
  std::vector<Reminder> Pending() const override { return pending_; }
  int Cancelled() const override { return cancelled_; }

 private:
  std::vector<Reminder> pending_;
  int cancelled_ = 0;
};
