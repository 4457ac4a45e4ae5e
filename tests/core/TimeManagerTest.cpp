/*
 * Checks the game's clock: elapsed time, the speed modes that scale it, and ticks saved as text. A
 * mode assigned to timeSpeedMode takes effect with the next frame, so the tests run one before
 * they read scaled values. Two separate factors follow from a mode: timeSpeed multiplies waits
 * measured from a start tick, and timeScale stretches the frame time of the whole world.
 */
#include "core/TimeManager.h"

#include <gtest/gtest.h>

#include "CoreWorld.h"

namespace {

using Speed = TimeManager::TimeSpeed;

class TimeManagerTest : public CoreWorld {
 protected:
  // Sets the mode in the configuring callback, which stands for the value the scene gives the
  // component.
  TimeManager* Clock(Speed speed = Speed::x1) {
    return Add<TimeManager>("TimeManager", [speed](TimeManager& t) { t.timeSpeedMode = speed; });
  }
};

TEST_F(TimeManagerTest, ElapsedTimeIsWholeSecondsThenScaled) {
  struct Case {
    Speed speed;
    engine::Ticks ago;
    double counted;
  };
  const engine::Ticks almostTen = 10 * kSecond - kSecond / 100;  // 9.99 s
  // Truncation comes before scaling: 9.99 s at x10sec is 9 * 10 = 90, not 99, and 1.9 s is 1 * 10
  // = 10, not 19. One tick short of a second counts as 0.
  for (const Case& c :
       {Case{Speed::x1, almostTen, 9}, Case{Speed::x10sec, almostTen, 90},
        Case{Speed::x1, 19 * kSecond / 10, 1}, Case{Speed::x10sec, 19 * kSecond / 10, 10},
        Case{Speed::x1min, 60 * kSecond, 3600}, Case{Speed::x1, kSecond - 1, 0},
        // A start in the future (the clock set back) truncates towards zero.
        Case{Speed::x1, -almostTen, -9}}) {
    SCOPED_TRACE(std::string(TimeManager::SpeedName(c.speed)) + " " + std::to_string(c.ago));
    Restart();
    TimeManager* clock = Clock(c.speed);
    Run(1, 0);  // the speed applies once the clock has started
    EXPECT_EQ(clock->GetElapseSec(Now() - c.ago), c.counted);
    // With the present moment passed as the end, the two-argument form must agree with the one
    // that takes it from the clock.
    EXPECT_EQ(clock->GetElapseSec(Now() - c.ago, Now()), c.counted);
  }
}

TEST_F(TimeManagerTest, ASpeedChangeRescalesTheWholeOfARunningWait) {
  TimeManager* clock = Clock();
  Run(1, 0);
  engine::Ticks start = clock->GetNowTime();
  Away(30);
  EXPECT_EQ(clock->GetElapseSec(start), 30);

  clock->timeSpeedMode = Speed::x1min;
  EXPECT_EQ(clock->GetElapseSec(start), 30) << "the new factor applies from the next frame";
  Run(1, 0);
  // The wait is computed afresh from its start tick, not summed up frame by frame, so the 30 s
  // that passed at x1 now count as 30 * 60 = 1800.
  EXPECT_EQ(clock->GetElapseSec(start), 1800);
  EXPECT_EQ(clock->GetTimeSpeed(), 60);
}

TEST_F(TimeManagerTest, EverySettingScalesTheFrameTimeOfTheWholeGame) {
  TimeManager* clock = Clock();
  // The index serves both as the mode and as the position in the two tables, so their entries must
  // stay in the order of the enum.
  for (int i = 0; i < TimeManager::kSpeedCount; ++i) {
    auto speed = static_cast<Speed>(i);
    SCOPED_TRACE(TimeManager::SpeedName(speed));
    clock->timeSpeedMode = speed;
    Run(1);
    EXPECT_EQ(world().time().timeScale, TimeManager::timeScaleTable[static_cast<size_t>(i)]);
    EXPECT_EQ(clock->timeSpeed, TimeManager::timeSpeedTable[static_cast<size_t>(i)]);
  }
  // One frame at x1min: a thirtieth of a second of real time moves the game by a third.
  clock->timeSpeedMode = Speed::x1min;
  // The first frame takes over the mode and sets timeScale; the second is the one measured. The
  // frame factor at x1min is 10, although waits are scaled by 60.
  Run(1);
  Run(1);
  EXPECT_FLOAT_EQ(world().time().deltaTime, 10 * kFrame);
}

TEST_F(TimeManagerTest, TheSettingOfThatNameWinsOverTheScene) {
  struct Case {
    const char* setting;
    Speed expected;
  };
  // "fast" names no mode, so the scene's x3min stays and a line is logged; "x1" shows that a valid
  // setting wins even when it slows the game down.
  for (const Case& c :
       {Case{"x10min", Speed::x10min}, Case{"x1", Speed::x1}, Case{"fast", Speed::x3min}}) {
    SCOPED_TRACE(c.setting);
    Restart();
    settings_.Set("timeSpeedMode", c.setting);
    EXPECT_EQ(Clock(Speed::x3min)->timeSpeedMode, c.expected);
  }
  EXPECT_TRUE(Logged("timeSpeedMode fast is not a speed setting"));
}

TEST_F(TimeManagerTest, ReadsTheClockAndShiftsItBySeconds) {
  TimeManager* clock = Clock();
  EXPECT_EQ(clock->beginTime, Now());
  EXPECT_EQ(clock->GetNowTime(), Now());
  EXPECT_EQ(clock->GetNowTimeAddSec(-30), Now() - 30 * kSecond);
  // Half a second survives here, whereas elapsed time is cut to whole seconds.
  EXPECT_EQ(clock->GetNowTimeAddSec(0.5), Now() + kSecond / 2);
}

TEST_F(TimeManagerTest, SavedTicksComeBackExactly) {
  TimeManager* clock = Clock();
  // The tick count needs 60 bits and is odd, so a trip through a double, with its 53 bits of
  // precision, would change it. Kept as text, it returns unchanged.
  clock->SaveTime("startTime", 639032004005666667);
  EXPECT_EQ(store().GetString("startTime"), "639032004005666667");
  EXPECT_EQ(clock->LoadTime("startTime"), 639032004005666667);

  store().SetString("broken", "12:30");
  // The text begins with digits, yet it is not read as 12: the whole entry has to be a number, or
  // the result is 0.
  EXPECT_EQ(clock->LoadTime("broken"), 0);
  EXPECT_TRUE(Logged("saved time broken is not a tick count: 12:30"));
}

TEST_F(TimeManagerTest, UseBeforeItWokeIsLoggedAndCarriesOn) {
  engine::GameObject* hidden = Object("TimeManager");
  hidden->SetActive(false);  // an inactive object's components are not awoken
  auto* clock = hidden->AddComponent<TimeManager>();
  ASSERT_FALSE(clock->isAwake);
  EXPECT_EQ(clock->GetNowTime(), Now());
  EXPECT_TRUE(Logged("Dont Awake!!!!!"));
}

}  // namespace
