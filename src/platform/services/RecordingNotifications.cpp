/*
 * Keeps the reminders in a list and counts those dropped.
 */
#include "platform/services/RecordingNotifications.h"

#include "engine/Log.h"

void RecordingNotifications::Schedule(int tag, int seconds, const std::string& text,
                                      const std::string& appName) {
  // A replaced reminder counts as cancelled: scheduling tag 3 twice leaves one pending and adds
  // one.
  cancelled_ +=
      static_cast<int>(std::erase_if(pending_, [&](const Reminder& r) { return r.tag == tag; }));
  pending_.push_back({tag, seconds, text, appName});
  engine::Log::Info("reminder scheduled in " + std::to_string(seconds) + " s");
}

void RecordingNotifications::CancelAll() {
  // Counted before the list is emptied.
  cancelled_ += static_cast<int>(pending_.size());
  pending_.clear();
}
