#include <gtest/gtest.h>

#include <optional>

#include "engine/WallClock.h"

namespace engine {
namespace {

TEST(WallClockTest, TicksCountHundredNanosecondsFromTheFirstDayOfYearOne) {
  EXPECT_EQ(ToTicks({1, 1, 1, 0, 0, 0}), 0);
  EXPECT_EQ(ToTicks({2026, 1, 5, 9, 0, 0}), 639032004000000000);
  EXPECT_EQ(ToTicks({2026, 1, 5, 9, 0, 1}) - ToTicks({2026, 1, 5, 9, 0, 0}), kTicksPerSecond);
}

TEST(WallClockTest, DatesSurviveTheRoundTripThroughTicks) {
  const DateTime dates[] = {
      {1, 1, 1, 0, 0, 0},         {2026, 1, 5, 9, 0, 0},      {2024, 2, 29, 23, 59, 59},
      {2000, 2, 29, 12, 0, 0},    {1900, 3, 1, 0, 0, 0},      {1999, 12, 31, 23, 59, 59},
      {2025, 12, 31, 23, 59, 59}, {9999, 12, 31, 23, 59, 59},
  };
  for (const DateTime& d : dates) {
    SCOPED_TRACE(FormatIsoDateTime(d));
    EXPECT_EQ(FromTicks(ToTicks(d)), d);
    // A part of a second is not a second.
    EXPECT_EQ(FromTicks(ToTicks(d) + kTicksPerSecond - 1), d);
  }
}

TEST(WallClockTest, DayOfWeekRunsFromMonday) {
  for (int day = 5; day <= 11; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(DayOfWeek(ToTicks({2026, 1, day, 0, 0, 0})), day - 5);
    EXPECT_EQ(DayOfWeek(ToTicks({2026, 1, day, 23, 59, 59})), day - 5);
  }
  EXPECT_EQ(DayOfWeek(0), 0);                                 // 0001-01-01 was a Monday
  EXPECT_EQ(DayOfWeek(ToTicks({2024, 2, 29, 12, 0, 0})), 3);  // a Thursday
}

TEST(WallClockTest, IsoDatesAreParsedAndBadOnesRejected) {
  EXPECT_EQ(ParseIsoDateTime("2026-01-05T09:00:00"), (DateTime{2026, 1, 5, 9, 0, 0}));
  EXPECT_EQ(ParseIsoDateTime("2024-02-29T23:59:59"), (DateTime{2024, 2, 29, 23, 59, 59}));
  EXPECT_EQ(FormatIsoDateTime({2026, 1, 5, 9, 0, 0}), "2026-01-05T09:00:00");
  for (const char* bad : {
           "2026-02-29T00:00:00", "1900-02-29T00:00:00",  "2026-04-31T00:00:00",
           "2026-13-01T00:00:00", "2026-00-10T00:00:00",  "2026-01-00T00:00:00",
           "2026-01-05T24:00:00", "2026-01-05T09:60:00",  "2026-01-05T09:00:60",
           "0000-01-01T00:00:00", "2026-01-05 09:00:00",  "2026-1-5T9:00:00",
           "2026-01-05T09:00",    "2026-01-05T09:00:00Z", "",
           "2026-01-05T09:00:-1", "2026-01-05T-9:00:00",  "2026-01-05T09:00:+1",
           "2026-01- 5T09:00:00", "+026-01-05T09:00:00",
       }) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseIsoDateTime(bad), std::nullopt);
  }
}

TEST(WallClockTest, SimulatedClockMovesOnlyWhenTold) {
  SimulatedWallClock clock(ToTicks({2026, 1, 5, 9, 0, 0}));
  EXPECT_EQ(clock.Now(), clock.Now());
  clock.AdvanceSeconds(1.5);
  EXPECT_EQ(clock.Now(), ToTicks({2026, 1, 5, 9, 0, 1}) + kTicksPerSecond / 2);
  clock.AdvanceSeconds(-86400);
  EXPECT_EQ(FromTicks(clock.Now()), (DateTime{2026, 1, 4, 9, 0, 1}));
  clock.Set(ToTicks({2027, 3, 1, 0, 0, 0}));
  EXPECT_EQ(FromTicks(clock.Now()), (DateTime{2027, 3, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
