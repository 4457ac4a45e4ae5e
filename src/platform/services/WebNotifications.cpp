#include "engine/Log.h"
#include "platform/services/RecordingNotifications.h"

// A page cannot remind anyone once it is closed, and the game asks for no permission to show
// notifications: in the browser no reminder is scheduled, and the log says so.
void RecordingNotifications::Schedule(int, int seconds, const std::string&) {
  engine::Log::Info("reminder in " + std::to_string(seconds) +
                    " s not scheduled: the browser build has no reminders");
}

void RecordingNotifications::CancelAll() {
  cancelled_ += static_cast<int>(pending_.size());
  pending_.clear();
}
