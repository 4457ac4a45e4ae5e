#include "engine/Log.h"
#include "platform/services/DesktopNotifications.h"

// A page cannot remind anyone once it is closed, and the game asks for no permission to show
// notifications: in the browser no reminder is scheduled, and the log says so. There is no
// session bus and no scheduler to hand anything over to.
DesktopNotifications::Desktop DesktopNotifications::SessionDesktop() { return {}; }

DesktopNotifications::DesktopNotifications(const engine::WallClock& clock,
                                           std::filesystem::path handedOver, Desktop desktop)
    : clock_(clock), handedOver_(std::move(handedOver)), desktop_(std::move(desktop)) {}

void DesktopNotifications::Schedule(int, int seconds, const std::string&, const std::string&) {
  engine::Log::Info("reminder in " + std::to_string(seconds) +
                    " s not scheduled: the browser build has no reminders");
}

void DesktopNotifications::CancelAll() {}

std::vector<NotificationService::Reminder> DesktopNotifications::Pending() const { return {}; }

void DesktopNotifications::Poll() {}

void DesktopNotifications::HandOver() {}
