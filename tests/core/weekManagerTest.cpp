/*
 * Checks the weekday cycle together with the timed task that drives it. The task sends a message
 * to the week's object for each span of one hour that has passed; the week moves on by that many
 * days and sends the new name to the day label. The time left in the current day goes to a second
 * label. Both labels are MessageLogs, so the tests read the shown texts in the order they arrived,
 * also across a restart that catches up on missed days.
 */
#include "core/weekManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CoreWorld.h"
#include "core/ExecManager.h"
#include "core/TimeManager.h"

namespace {

using DAY = weekManager::DAY;
// In the order of DAY, because a day cast to an index picks its name here.
const std::array<std::string, 7> kNames{"月曜日", "火曜日", "水曜日", "木曜日",
                                        "金曜日", "土曜日", "日曜日"};

// The week as the main scene holds it: one game day is one hour, the day's name on "dayText",
// the time left on "nextDayTimeText".
class weekManagerTest : public CoreWorld {
 protected:
  void SetUp() override { Scene(); }

  // Kept apart from SetUp so that a test can build the scene again after Restart. The week is
  // added before the task, whose execObject points at the week's object.
  void Scene() {
    Add<TimeManager>("TimeManager");
    dayText_ = Label("dayText");
    nextDayTimeText_ = Label("nextDayTimeText");
    week_ = Add<weekManager>("weekManager", [](weekManager& w) { w.weekString = kNames; });
    task_ = Add<ExecManager>("weekExecManager", [this](ExecManager& e) {
      e.execInfoList[0] = {.id = 0, .time = 3600, .spanBase = 3600, .isLoop = true};
      e.execObject = week_->gameObject();
    });
  }
  MessageLog* Label(const std::string& name) {
    return Add<MessageLog>(name, [](MessageLog& m) { m.texts = {"SetText"}; });
  }
  // The start-up order of the game controller: the week, then its task.
  void Load() {
    // The saved day has to be back before the task delivers the spans that passed while the game
    // was closed; loaded afterwards, it would overwrite the days caught up.
    week_->Load();
    task_->Load();
  }
  static std::string Shown(const std::string& text) { return "SetText:" + text; }

  MessageLog* dayText_ = nullptr;
  MessageLog* nextDayTimeText_ = nullptr;
  weekManager* week_ = nullptr;
  ExecManager* task_ = nullptr;
};

TEST_F(weekManagerTest, EachDayChangeShowsTheNextDayAndSundayIsFollowedByMonday) {
  for (int day = 0; day < 7; ++day) {
    week_->nowDay = static_cast<DAY>(day);
    week_->Exec();
    EXPECT_EQ(week_->GetDayNowIndex(), (day + 1) % 7);
    EXPECT_EQ(dayText_->received.back(), Shown(kNames[static_cast<size_t>((day + 1) % 7)]));
  }
  // ALL is no weekday; the next change leads from it to Monday, also through the message used at
  // loading.
  week_->nowDay = DAY::ALL;
  week_->ExecFromLoad();
  EXPECT_EQ(week_->nowDay, DAY::Monday);
}

TEST_F(weekManagerTest, ManyDaysAtOnceEndWhereTheDaysOneByOneWould) {
  weekManager* oneByOne =
      Add<weekManager>("oneByOne", [](weekManager& w) { w.weekString = kNames; });
  for (int from = 0; from <= static_cast<int>(DAY::ALL); ++from) {
    // 7 days are a full week, and 8760 are 1251 weeks and 3 days. Starting from ALL, the first day
    // only reaches Monday, so 2 days end on Tuesday and 7 on Sunday.
    for (int days : {2, 3, 7, 9, 8760}) {
      SCOPED_TRACE(std::to_string(from) + " + " + std::to_string(days));
      week_->nowDay = oneByOne->nowDay = static_cast<DAY>(from);
      week_->gameObject()->SendMessage(ExecManager::kExecFromLoadMany, days);
      for (int i = 0; i < days; ++i)
        oneByOne->gameObject()->SendMessage(ExecManager::kExecFromLoad);
      EXPECT_EQ(week_->nowDay, oneByOne->nowDay);
      EXPECT_EQ(dayText_->received.back(), Shown(kNames[static_cast<size_t>(week_->nowDay)]));
    }
  }
}

TEST_F(weekManagerTest, DaysThatPassedWhileClosedAreCaughtUpAtTheNextStart) {
  Load();
  week_->nowDay = DAY::Saturday;
  week_->Save();
  task_->Save();
  ASSERT_TRUE(store().Flush());
  // The day is stored by its name, not by its number.
  EXPECT_EQ(Committed()["nowDay"], "Saturday");

  Restart();
  // Three hours and ten minutes: three day changes take Saturday to Tuesday, and 600 s of the
  // fourth hour are used up, which leaves 3000 s, shown as 00:50:00.
  Away(3 * 3600 + 600);
  Scene();
  Load();
  EXPECT_EQ(week_->nowDay, DAY::Tuesday);
  // The first text is the restored day, shown before the missed days are added.
  EXPECT_EQ(dayText_->received.front(), Shown("土曜日"));
  EXPECT_EQ(dayText_->received.back(), Shown("火曜日"));
  Run(1);
  EXPECT_EQ(nextDayTimeText_->received.back(), Shown("00:50:00"));
}

TEST_F(weekManagerTest, AFreshInstallShowsMondayAndCountsDownTheWholeFirstDay) {
  Load();
  EXPECT_EQ(week_->nowDay, DAY::Monday);
  EXPECT_EQ(dayText_->received, std::vector<std::string>{Shown("月曜日")});
  EXPECT_EQ(task_->GetExecID(), 0);
  Run(1);
  EXPECT_EQ(nextDayTimeText_->received.back(), Shown("01:00:00"));
  // 3600 - 1234 = 2366 s remain, which is 39 minutes and 26 seconds.
  Away(1234);
  Run(1);
  EXPECT_EQ(nextDayTimeText_->received.back(), Shown("00:39:26"));
  Away(3600 - 1234);
  Run(2);  // the day changes after the countdown of that frame was shown
  EXPECT_EQ(week_->nowDay, DAY::Tuesday);
  EXPECT_EQ(nextDayTimeText_->received.back(), Shown("01:00:00"));
}

TEST_F(weekManagerTest, TheCountdownReadsHoursMinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* shown;
  };
  // Hours are not wrapped into days, so 360000 s read 100:00:00 with three digits. A negative rest
  // is shown as zero.
  for (const Case& c : {Case{3725, "01:02:05"}, Case{0, "00:00:00"}, Case{59, "00:00:59"},
                        Case{86399, "23:59:59"}, Case{360000, "100:00:00"}, Case{-5, "00:00:00"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(weekManager::Countdown(c.seconds), c.shown);
  }
}

TEST_F(weekManagerTest, ADamagedSavedDayKeepsMondayAndSaysSo) {
  store().SetString("nowDay", "Funday");
  Load();
  EXPECT_EQ(week_->nowDay, DAY::Monday);
  EXPECT_TRUE(Logged("saved day Funday is not a day of the week; keeping Monday"));
  EXPECT_EQ(dayText_->received, std::vector<std::string>{Shown("月曜日")});
}

}  // namespace
