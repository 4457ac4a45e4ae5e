/*
 * Drives the desktop reminders with a simulated clock and recorded surroundings. While the game
 * runs, Poll shows what has come due through desktop_.show; at quit, HandOver starts the scheduler
 * program for what is still pending, and a later object's CancelAll starts the stopper. The two
 * programs are small scripts that write down their arguments, so a test can read exactly what was
 * passed. Objects from Make share one reminder-timers path, which is how one start learns what the
 * last one handed over.
 */
#include "platform/services/DesktopNotifications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/LogCapture.h"
#include "engine/WallClock.h"

namespace {

namespace fs = std::filesystem;

// A folder with stand-ins for the user's scheduler and its stopper: each writes the arguments
// it was started with, one a line, to a file of its own.
class DesktopNotificationsTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side apart; a folder left by an earlier
  // run is removed first.
  DesktopNotificationsTest() {
    folder_ = fs::temp_directory_path() / ("diner-reminders-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Reads showWorks_ at the time of the call, so a test can make showing fail by clearing it.
    desktop_.show = [this](const std::string& app, const std::string& text, std::string* error) {
      if (!showWorks_) *error = "no session bus";
      if (showWorks_) shown_.push_back(app + ": " + text);
      return showWorks_;
    };
    desktop_.scheduler = Recorder("scheduler");
    desktop_.stopper = Recorder("stopper");
  }
  ~DesktopNotificationsTest() override { fs::remove_all(folder_); }

  std::string Recorder(const std::string& name) {
    fs::path program = folder_ / name;
    // The temporary stream closes at the end of this statement, before the script can be run. The
    // script's > replaces the file, so it holds the last run's arguments.
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                           << (folder_ / (name + ".args")).string() << "\n";
    fs::permissions(program, fs::perms::owner_all);
    return program.string();
  }
  // Gives an empty list when the program was never started.
  std::vector<std::string> Args(const std::string& name) const {
    std::ifstream in(folder_ / (name + ".args"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  DesktopNotifications Make() { return {clock_, folder_ / "reminder-timers", desktop_}; }

  fs::path folder_;
  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  DesktopNotifications::Desktop desktop_;
  std::vector<std::string> shown_;
  bool showWorks_ = true;
};

TEST_F(DesktopNotificationsTest, ShowsEachReminderAtItsTimeOnlyOnce) {
  DesktopNotifications n = Make();
  n.Schedule(0, 900, "old", "App");
  // The same tag again replaces the first reminder: "seats" comes at 60 seconds and "old" never
  // does.
  n.Schedule(0, 60, "seats", "App");
  n.Schedule(1, 120, "later", "App");
  clock_.AdvanceSeconds(59);
  n.Poll();
  EXPECT_TRUE(shown_.empty());
  clock_.AdvanceSeconds(1);
  n.Poll();
  n.Poll();
  EXPECT_EQ(shown_, std::vector<std::string>{"App: seats"});
  n.CancelAll();
  // Far past both 120 and 900 seconds, so anything still kept would show now.
  clock_.AdvanceSeconds(3600);
  n.Poll();
  EXPECT_EQ(shown_.size(), 1u);
  EXPECT_EQ(n.Cancelled(), 2);
}

TEST_F(DesktopNotificationsTest, NoNotificationServiceIsOneLineAndPlayGoesOn) {
  showWorks_ = false;
  DesktopNotifications n = Make();
  n.Schedule(1, 10, "seats", "App");
  clock_.AdvanceSeconds(10);
  engine::LogCapture log;
  n.Poll();
  EXPECT_EQ(log.Count("reminder not shown: no session bus"), 1);
  // A reminder that could not be shown is let go, not tried again at the next Poll.
  EXPECT_TRUE(n.Pending().empty());
}

TEST_F(DesktopNotificationsTest, QuitHandsTheRestToTheSchedulerAsPlainArgumentsAndCancelStopsIt) {
  DesktopNotifications n = Make();
  // Quotes, $( ) and backticks would be changed by a shell; the text has to arrive as one
  // argument, letter for letter.
  const std::string text = "席が空いたよ $(touch pwned); echo \"quoted\" `id`";
  n.Schedule(1, 2700, text, "おばあちゃんの食堂");
  clock_.AdvanceSeconds(700);
  n.HandOver();
  // Read straight after HandOver, so the scheduler must have finished by the time that returns.
  // The delay is what remains: 2700 - 700 = 2000 seconds.
  std::vector<std::string> args = Args("scheduler");
  ASSERT_GE(args.size(), 3u);
  EXPECT_NE(std::find(args.begin(), args.end(), "--on-active=2000s"), args.end());
  EXPECT_NE(std::find(args.begin(), args.end(), "--unit=" + n.UnitName(1)), args.end());
  EXPECT_NE(std::find(args.begin(), args.end(), text), args.end());
  EXPECT_FALSE(fs::exists(folder_ / "pwned"));
  EXPECT_TRUE(n.Pending().empty());

  // The next start cancels what the last one handed over, once.
  DesktopNotifications next = Make();
  next.CancelAll();
  EXPECT_EQ(Args("stopper"), (std::vector<std::string>{"--user", "--quiet", "stop", "--",
                                                       n.UnitName(1) + ".timer"}));
  // With the record removed, a second start of the stopper would show as a new file.
  fs::remove(folder_ / "stopper.args");
  next.CancelAll();
  EXPECT_FALSE(fs::exists(folder_ / "stopper.args"));
}

TEST_F(DesktopNotificationsTest, WithoutASchedulerAPendingReminderIsDroppedWithOneLine) {
  desktop_.scheduler = (folder_ / "no-such-scheduler").string();
  DesktopNotifications n = Make();
  n.Schedule(1, 900, "seats", "App");
  engine::LogCapture log;
  n.HandOver();
  EXPECT_EQ(log.Count("reminder dropped"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
  // Nothing was handed over, so nothing may be noted for the next start to cancel.
  EXPECT_FALSE(fs::exists(folder_ / "reminder-timers"));
}

TEST_F(DesktopNotificationsTest, UnitNamesDifferByTagAndFolder) {
  DesktopNotifications a = Make();
  DesktopNotifications b{clock_, folder_ / "other" / "reminder-timers", desktop_};
  EXPECT_NE(a.UnitName(0), a.UnitName(1));
  EXPECT_NE(a.UnitName(1), b.UnitName(1));
  // The name depends on the tag and the folder, not on the object: a later start must arrive at
  // the same name to stop the timer.
  EXPECT_EQ(a.UnitName(1), Make().UnitName(1));
}

}  // namespace
