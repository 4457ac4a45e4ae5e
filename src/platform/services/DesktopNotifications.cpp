/*
 * Keeps reminders in memory with an absolute due time and shows them from Poll, through a function
 * that by default calls the session bus. On quitting, HandOver turns what is pending into timers
 * of the user's scheduler and writes their unit names to a file. CancelAll, in this run or a later
 * one, reads that file back to stop them. Scheduling, cancelling, polling and handing over share
 * the pending list, which holds at most one reminder per tag.
 */
#include "platform/services/DesktopNotifications.h"

#include <systemd/sd-bus.h>

#include <cstring>
#include <fstream>

#include "engine/Log.h"
#include "platform/services/ChildProcess.h"

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// A notification service that does not answer must not hold the game up for long.
constexpr uint64_t kBusTimeoutMicroseconds = 2'000'000;

// sd-bus returns errors as negative errno values, hence the sign change; the bus's own message is
// preferred when there is one.
std::string BusFailure(const char* what, int code, const sd_bus_error& error) {
  return std::string(what) + ": " + (error.message ? error.message : std::strerror(-code));
}

// Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout): the
// app's name as the heading, the reminder as the body, shown for as long as the desktop likes.
bool ShowOnSessionBus(const std::string& appName, const std::string& text, std::string* error) {
  // These start as null so that the cleanup below can run on every path, however far the call got.
  sd_bus* bus = nullptr;
  sd_bus_message* call = nullptr;
  sd_bus_message* reply = nullptr;
  sd_bus_error failure = SD_BUS_ERROR_NULL;
  int r = sd_bus_open_user(&bus);
  // Each step runs only if the one before succeeded, and r keeps the first failure for the final
  // return.
  if (r < 0) {
    *error = BusFailure("no session bus", r, failure);
  } else if ((r = sd_bus_message_new_method_call(bus, &call, kService, kPath, kService, "Notify")) <
                 0 ||
             (r = sd_bus_message_append(call, "susssasa{sv}i", appName.c_str(), 0u, "",
                                        appName.c_str(), text.c_str(), 0, 0, -1)) < 0) {
    *error = BusFailure("cannot build the notification", r, failure);
  } else if ((r = sd_bus_call(bus, call, kBusTimeoutMicroseconds, &failure, &reply)) < 0) {
    *error = BusFailure("the desktop shows no notifications", r, failure);
  }
  sd_bus_error_free(&failure);
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
  sd_bus_flush_close_unref(bus);
  return r >= 0;
}

// FNV-1a: the same name for the same folder in every build of the game.
std::string FolderHash(const std::string& folder) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : folder) hash = (hash ^ c) * 16777619u;
  // Eight hexadecimal digits and the terminating null.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

// Runs a desktop program to its end: "" when it succeeded, else what went wrong.
std::string Run(const std::vector<std::string>& argv) {
  std::string error;
  pid_t pid = childProcess::Start(argv, &error);
  if (pid < 0) return error;
  int status = childProcess::Wait(pid);
  // A program that a signal ended has no exit status: Wait gives -1, which counts as a failure
  // here too.
  return status == 0 ? "" : argv[0] + " failed (status " + std::to_string(status) + ")";
}

}  // namespace

DesktopNotifications::Desktop DesktopNotifications::SessionDesktop() {
  Desktop desktop;
  desktop.show = ShowOnSessionBus;
  return desktop;
}

DesktopNotifications::DesktopNotifications(const engine::WallClock& clock,
                                           std::filesystem::path handedOver, Desktop desktop)
    : clock_(clock), handedOver_(std::move(handedOver)), desktop_(std::move(desktop)) {}

void DesktopNotifications::Schedule(int tag, int seconds, const std::string& text,
                                    const std::string& appName) {
  // A new reminder replaces the pending one with the same tag, and the replaced one counts as
  // cancelled. This keeps tags unique in the list, which the unit names of HandOver rely on.
  cancelled_ += static_cast<int>(
      std::erase_if(pending_, [&](const Timed& t) { return t.reminder.tag == tag; }));
  pending_.push_back(
      {{tag, seconds, text, appName},
       clock_.Now() + static_cast<engine::Ticks>(seconds) * engine::kTicksPerSecond});
  engine::Log::Info("reminder scheduled in " + std::to_string(seconds) + " s");
}

void DesktopNotifications::CancelAll() {
  // Only reminders pending in this run are counted; timers handed over earlier are stopped without
  // being added.
  cancelled_ += static_cast<int>(pending_.size());
  pending_.clear();
  StopHandedOver();
}

std::vector<NotificationService::Reminder> DesktopNotifications::Pending() const {
  std::vector<Reminder> reminders;
  for (const Timed& t : pending_) reminders.push_back(t.reminder);
  return reminders;
}

void DesktopNotifications::Poll() {
  engine::Ticks now = clock_.Now();
  std::vector<Timed> due;
  // Due reminders leave the list before any is shown, so one that fails is logged and not tried
  // again at the next turn. A reminder due exactly now is included.
  std::erase_if(pending_, [&](const Timed& t) {
    if (t.due > now) return false;
    due.push_back(t);
    return true;
  });
  for (const Timed& t : due) {
    std::string error;
    if (desktop_.show(t.reminder.appName, t.reminder.text, &error))
      engine::Log::Info("reminder shown");
    else
      engine::Log::Warning("reminder not shown: " + error);
  }
}

// The hash is taken from the folder that holds the hand-over file, not from the file's own path.
std::string DesktopNotifications::UnitName(int tag) const {
  return "diner-reminder-" + std::to_string(tag) + "-" + FolderHash(handedOver_.parent_path());
}

std::vector<std::string> DesktopNotifications::SchedulerCommand(const Reminder& r,
                                                                long long seconds) const {
  // The job sends the same call the game makes itself; every text is one argument of its own.
  return {desktop_.scheduler,
          "--user",
          "--quiet",
          "--collect",
          "--unit=" + UnitName(r.tag),
          "--on-active=" + std::to_string(seconds) + "s",
          "--timer-property=AccuracySec=1s",
          "--timer-property=RemainAfterElapse=no",
          "--",
          desktop_.sender,
          "--user",
          "--",
          "call",
          kService,
          kPath,
          kService,
          "Notify",
          "susssasa{sv}i",
          r.appName,
          "0",
          "",
          r.appName,
          r.text,
          "0",
          "0",
          "-1"};
}

void DesktopNotifications::HandOver() {
  engine::Ticks now = clock_.Now();
  std::vector<std::string> handed;
  for (const Timed& t : pending_) {
    // The time left is rounded up to whole seconds, so a timer is not asked for early: 2.3 s left
    // becomes 3. An overdue reminder would give zero or less and is raised to 1.
    long long seconds = std::max<long long>(
        1, (t.due - now + engine::kTicksPerSecond - 1) / engine::kTicksPerSecond);
    std::string problem = Run(SchedulerCommand(t.reminder, seconds));
    if (problem.empty()) {
      // Only timers the scheduler accepted are noted, as there is nothing to stop for the others.
      handed.push_back(UnitName(t.reminder.tag));
      engine::Log::Info("reminder handed to the user's scheduler, due in " +
                        std::to_string(seconds) + " s");
    } else {
      engine::Log::Warning("reminder dropped as the game quits, no user scheduler took it: " +
                           problem);
    }
  }
  pending_.clear();
  // With nothing handed over, the file is left as it was.
  if (handed.empty()) return;
  std::ofstream out(handedOver_, std::ios::trunc);
  for (const std::string& unit : handed) out << unit << "\n";
  // The stream's state after the writes covers both a failed open and a failed write.
  if (!out)
    engine::Log::Warning("reminder: cannot note the handed-over timers in " + handedOver_.string());
}

void DesktopNotifications::StopHandedOver() {
  std::ifstream in(handedOver_);
  // No file means no timers were noted, so no stopper is started.
  if (!in) return;
  std::vector<std::string> command{desktop_.stopper, "--user", "--quiet", "stop", "--"};
  for (std::string unit; std::getline(in, unit);)
    if (!unit.empty()) command.push_back(unit + ".timer");
  in.close();
  // A timer that has gone off already is no longer there to stop, which is no failure: what
  // the stopper says is not looked at.
  if (command.size() > 5) Run(command);
  // With an error code the removal does not throw; a file that stays behind only means the same
  // names are stopped again next time.
  std::error_code ignored;
  std::filesystem::remove(handedOver_, ignored);
}
